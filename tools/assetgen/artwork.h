#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <array>

class QPainter;
struct Lettering;

// Every painter works in logical (1x) pixels; the caller scales the
// painter, so each picture comes out at any scale from the same code.

void PaintTitleBar(QPainter& p, QSize size);
void PaintEmblem(QPainter& p, QSize size);
// The emblem's shield as the application's icon, on a transparent ground,
// drawn for `size` device pixels with the detail that size can hold.
void PaintIcon(QPainter& p, int size);
void PaintBanner(QPainter& p, QSize size, const QString& message);
void PaintBottomPanel(QPainter& p, QSize size);
void PaintRevealStrip(QPainter& p, QSize size);
void PaintDialogBackground(QPainter& p, QSize size);

// Figures centred by advance in the cell, so every digit sits on the
// same axis and a changing readout never jitters.
void PaintFigures(QPainter& p, QSize cell, const Lettering& style, const QString& text);
// A colon centred on its ink in the cell.
void PaintColon(QPainter& p, QSize cell, const Lettering& style);
// A slash on the same baseline as figures of `style` in a cell of that height.
void PaintSlash(QPainter& p, QSize cell, const Lettering& style);

// A word set in the left `labelWidth` columns; placement is computed for
// `layoutHeight` rows, so taller variants only add rows at the bottom.
void PaintLabel(QPainter& p, int labelWidth, int layoutHeight, const Lettering& style, const QString& text,
                bool bright);

// Seconds dial with its hand turned `degrees` clockwise from 12 o'clock.
void PaintDial(QPainter& p, qreal degrees);
inline constexpr int DialCell = 26;

// Where the application lays real controls over the dialog background;
// the artwork leaves these rectangles plain white.
struct DialogControl {
    QRect box;
    QString label;
};
std::array<DialogControl, 6> DialogControls();

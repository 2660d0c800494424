#include "artwork.h"
#include "lettering.h"
#include "palette.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>

namespace {

// DejaVu's slash is drawn lighter than its bold figures; thickening the
// outline evenly brings its colour up to the digits beside it.
constexpr qreal SlashWeightGain = 0.06;

QPainterPath SlashOutline(const Lettering& style) {
    const QPainterPath glyph = SetRun(style, QStringLiteral("/")).path;
    QPainterPathStroker thicken;
    thicken.setWidth(style.height * SlashWeightGain);
    thicken.setJoinStyle(Qt::MiterJoin);
    thicken.setMiterLimit(1.2);
    return glyph.united(thicken.createStroke(glyph));
}

}  // namespace

void PaintFigures(QPainter& p, QSize cell, const Lettering& style, const QString& text) {
    const GlyphRun run = SetRun(style, text);
    const qreal x = std::round((cell.width() - run.advance) / 2);
    FillRun(p, run, x, CentredBaseline(style, cell.height()), palette::Ink);
}

void PaintColon(QPainter& p, QSize cell, const Lettering& style) {
    const GlyphRun run = SetRun(style, QStringLiteral(":"));
    const QRectF ink = run.path.boundingRect();
    // Whole-pixel offsets keep the dots' edges on the pixel grid as far
    // as the outlines allow.
    const qreal x = std::round((cell.width() - ink.width()) / 2 - ink.left());
    const qreal y = std::round((cell.height() - ink.height()) / 2 - ink.top());
    FillRun(p, run, x, y, palette::Ink);
}

void PaintSlash(QPainter& p, QSize cell, const Lettering& style) {
    const QPainterPath slash = SlashOutline(style);
    const QRectF ink = slash.boundingRect();
    const qreal x = std::round((cell.width() - ink.width()) / 2 - ink.left());
    p.fillPath(slash.translated(x, CentredBaseline(style, cell.height())), palette::Ink);
}

void PaintLabel(QPainter& p, int labelWidth, int layoutHeight, const Lettering& style, const QString& text,
                bool bright) {
    const GlyphRun run = SetRun(style, text);
    const qreal x = std::round((labelWidth - run.advance) / 2);
    // Dim and bright share the outlines and the placement; only the ink
    // changes, so lighting a label never moves it.
    FillRun(p, run, x, CentredBaseline(style, layoutHeight), bright ? palette::Ink : palette::Dim);
}

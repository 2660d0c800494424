/*
 * Paints the clock's panels and the dialog background from shared pieces: an ink gradient fill,
 * gold rules with lozenge ends, and lettering styles passed through SetRun and CentredBaseline.
 * Titles and captions place their rules from the measured position of the word, so the rules
 * follow its width. The dialog's labels and the OK button's word come from orvalen's control
 * table, which DialogControls also turns into boxes and names.
 */
#include "artwork.h"
#include "dialog/dialog_controls.h"
#include "lettering.h"
#include "ornaments.h"
#include "palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

void FillInk(QPainter& p, QRectF area) {
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, palette::InkLight);
    shade.setColorAt(1, palette::InkDeep);
    p.fillRect(area, shade);
}

// Gold rule that fades in from `fadeFrom`, ending in a lozenge at `to`.
void TaperedRule(QPainter& p, int fadeFrom, int to, int y) {
    // The gradient runs from fadeFrom towards to in either direction, so one helper tapers the
    // rules on both sides of a word.
    QLinearGradient fade(fadeFrom, 0, to, 0);
    QColor clear = palette::Gold;
    clear.setAlpha(0);
    fade.setColorAt(0, clear);
    fade.setColorAt(1, palette::Gold);
    p.fillRect(QRect(std::min(fadeFrom, to), y, std::abs(to - fadeFrom), 1), fade);
    // The lozenge sits 3 pixels beyond `to`, on the side away from the fade. The half pixel
    // centres it on the one-pixel row.
    Lozenge(p, QPointF(to + (to > fadeFrom ? 3.0 : -3.0), y + 0.5), 2.5, palette::Gold);
}

// Word centred on `centreX`, with dotted gold rules running out to both edges.
void CentredCaption(QPainter& p, const QString& text, const Lettering& style, int centreX, int left, int right,
                    int height) {
    const GlyphRun run = SetRun(style, text);
    const qreal x = std::round(centreX - run.advance / 2);
    const qreal baseline = CentredBaseline(style, height);
    FillRun(p, run, x, baseline, palette::Ink);
    // Rules sit half the reference height above the baseline, level with the middle of the
    // lowercase letters for x-height styles.
    const int ruleY = int(baseline - style.height / 2);
    constexpr int Gap = 9;
    DottedRule(p, left, int(x) - Gap, ruleY, palette::Gold);
    DottedRule(p, int(x + run.advance) + Gap, right, ruleY, palette::Gold);
}

Lettering TitleLettering() { return {SerifBook(), u'H', 12, 1.0, u'H', 2.2}; }

// Small lowercase words on white.
Lettering CaptionLettering(qreal xHeight) { return {SansBold(), u'x', xHeight, 1.0, u'x', 1.0}; }

Lettering ButtonLettering() { return {SansBold(), u'H', 9, 1.0, u'H', 1.0}; }

}  // namespace

void PaintTitleBar(QPainter& p, QSize size) {
    // The emblem overlaps the lowest rows, so the design ends above them.
    constexpr int Hidden = 3;
    const int visible = size.height() - Hidden;
    FillInk(p, QRectF(0, 0, size.width(), visible));
    // The rows under the emblem take the gradient's end colour, so no step shows where the emblem
    // overlaps.
    p.fillRect(QRect(0, visible, size.width(), Hidden), palette::InkDeep);
    Hairline(p, 0, size.width(), 0, palette::InkLight.lighter(130));
    Hairline(p, 0, size.width(), visible - 2, palette::Gold);

    const Lettering style = TitleLettering();
    const GlyphRun name = SetRun(style, QStringLiteral("Orvalen"));
    const qreal x = std::round((size.width() - name.advance) / 2);
    // Centring in visible − 2 rows keeps the name above the gold rule at row visible − 2.
    const qreal baseline = CentredBaseline(style, visible - 2);
    FillRun(p, name, x, baseline, palette::Ivory);

    const int ruleY = int(baseline - style.height / 2);
    constexpr int Gap = 10, Margin = 14;
    // Each rule fades in from 14 pixels inside its edge and ends, with its lozenge, 10 pixels from
    // the name.
    TaperedRule(p, Margin, int(x) - Gap, ruleY);
    TaperedRule(p, size.width() - Margin, int(x + name.advance) + Gap, ruleY);
}

void PaintBanner(QPainter& p, QSize size, const QString& message) {
    FillInk(p, QRectF(QPointF(0, 0), size));
    constexpr int Inset = 2;
    Hairline(p, Inset, size.width() - Inset, Inset, palette::Gold);
    // The lower rule's row is height − 3 because rows count from zero, which mirrors the upper
    // rule's inset of 2.
    Hairline(p, Inset, size.width() - Inset, size.height() - Inset - 1, palette::Gold);
    const qreal middle = size.height() / 2.0;
    DrawGothicCentred(p, message, 16, size.width() / 2.0, middle, palette::Ivory);
    constexpr qreal OrnamentInset = 12;
    Lozenge(p, QPointF(OrnamentInset, middle), 2.5, palette::Gold);
    Lozenge(p, QPointF(size.width() - OrnamentInset, middle), 2.5, palette::Gold);
}

void PaintBottomPanel(QPainter& p, QSize size) {
    // Digits sit on this panel, so the only mark is a faint rule on top.
    constexpr int Margin = 16;
    Hairline(p, Margin, size.width() - Margin, 0, palette::Hairline);
}

void PaintRevealStrip(QPainter& p, QSize size) {
    CentredCaption(p, QStringLiteral("config"), CaptionLettering(6), size.width() / 2, 14, size.width() - 14,
                   size.height());
}

// The program's own table: the words painted beside each control are its
// accessible names too.
std::array<DialogControl, 6> DialogControls() {
    std::array<DialogControl, 6> controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const orvalen::DialogControlDefinition& control = orvalen::DialogControls[i];
        const orvalen::PixelRect place = control.place.Pixels();
        // Each definition's pixel place becomes the control's box, and its UTF-8 words become its
        // label, index for index with orvalen's table.
        controls[i] = {QRect(place.left, place.top, place.width, place.height), QString::fromUtf8(control.words)};
    }
    return controls;
}

namespace {

constexpr qreal LabelSize = 11;
constexpr qreal HeadingSize = 12;
constexpr int LabelGap = 5;
constexpr int DialogMargin = 12;

void PaintDialogHeading(QPainter& p, QSize size) {
    const Lettering style = CaptionLettering(7);
    const GlyphRun run = SetRun(style, QStringLiteral("config"));
    constexpr qreal Baseline = 19;
    FillRun(p, run, DialogMargin, Baseline, palette::Ink);
    const int ruleY = int(Baseline - style.height / 2);
    const int ruleEnd = size.width() - DialogMargin;
    // The rule starts 8 pixels after the word and ends at the right margin. The lozenge sits 2
    // pixels beyond that end.
    DottedRule(p, DialogMargin + int(run.advance) + 8, ruleEnd, ruleY, palette::Gold);
    Lozenge(p, QPointF(ruleEnd + 2, ruleY + 0.5), 2.5, palette::Gold);
}

// Column heading with a gold lozenge before it and a faint rule beneath,
// spanning the column from its controls' left edge.
void PaintColumnHeading(QPainter& p, const QString& text, int textLeft, int columnLeft, int columnRight) {
    constexpr qreal CentreY = 44;
    constexpr int RuleY = 53;  // midway between the heading and the first control
    DrawGothic(p, text, HeadingSize, textLeft, CentreY, palette::Ink);
    // The lozenge sits 7 pixels left of the text's start, on the same centre line.
    Lozenge(p, QPointF(textLeft - 7, CentreY), 2.5, palette::Gold);
    Hairline(p, columnLeft, columnRight, RuleY, palette::Hairline);
}

void PaintOkButton(QPainter& p, QRect box) {
    // Half-pixel inset puts the one-pixel border exactly on the box's edge pixels.
    const QRectF face = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient shade(face.topLeft(), face.bottomLeft());
    shade.setColorAt(0, palette::InkLight);
    shade.setColorAt(1, palette::InkDeep);
    p.setPen(QPen(palette::Gold, 1.0));
    p.setBrush(shade);
    // The gold pen traces the half-pixel face, and the ink gradient fills it with 5-pixel corner
    // radii.
    p.drawRoundedRect(face, 5, 5);

    const Lettering style = ButtonLettering();
    const GlyphRun run = SetRun(style, QString::fromUtf8(orvalen::Definition(orvalen::DialogControl::Ok).words));
    // The word is centred on the face by its advance. CentredBaseline is relative to the box, so
    // box.top() is added.
    FillRun(p, run, std::round(face.center().x() - run.advance / 2), box.top() + CentredBaseline(style, box.height()),
            palette::Ivory);
}

}  // namespace

void PaintDialogBackground(QPainter& p, QSize size) {
    PaintDialogHeading(p, size);
    const int right = size.width() - DialogMargin;
    // Each heading's text starts at its own left, and its rule spans its column: 14 to 146 for the
    // left column, and 164 to the right margin for the right one.
    PaintColumnHeading(p, QStringLiteral("スタイル設定"), 33, 14, 146);
    PaintColumnHeading(p, QStringLiteral("オプション設定"), 185, 164, right);
    // box.right() is the last pixel inside the box, so + 1 reaches its edge. The label then starts
    // LabelGap pixels beyond it, centred on the box's middle.
    for (const DialogControl& control : DialogControls())
        DrawGothic(p, control.label, LabelSize, control.box.right() + 1 + LabelGap,
                   control.box.top() + control.box.height() / 2.0, palette::Ink);
    PaintOkButton(p, QRect(254, 128, 35, 27));
    // The closing dotted rule runs between the dialog margins, 7 rows above the bottom edge.
    DottedRule(p, DialogMargin, right, size.height() - 7, palette::Gold);
}

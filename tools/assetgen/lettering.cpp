/*
 * Loads the required faces and turns Latin text into outline paths scaled so that a chosen
 * reference glyph gets an exact pixel height. Japanese text goes through drawText instead, centred
 * on an ideograph's ink. SetRun and CentredBaseline both derive their scale from the same
 * reference glyph, measured at ReferencePixelSize, so runs and baselines agree.
 */
#include "lettering.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr qreal ReferencePixelSize = 200;

QFont RequireFont(const QString& family, QFont::Weight weight, qreal pixelSize) {
    QFont font(family);
    font.setWeight(weight);
    font.setPixelSize(qRound(pixelSize));
    font.setStyleStrategy(QFont::PreferAntialias);
    // QFontInfo reports the family actually matched, so any substitution ends the process with
    // status 2 before anything is painted.
    if (QFontInfo(font).family() != family) {
        std::fprintf(stderr, "assetgen: font \"%s\" is not installed\n", qPrintable(family));
        std::exit(2);
    }
    return font;
}

qreal GlyphHeight(const QFont& font, QChar glyph) {
    QPainterPath probe;
    probe.addText(0, 0, font, QString(glyph));
    // The probe's baseline is y = 0, so the ink top is negative and its negation is the height
    // above the baseline.
    return -probe.boundingRect().top();
}

qreal ReferenceHeight(const Lettering& style) { return GlyphHeight(style.font, style.reference); }

}  // namespace

QFont SansBold() { return RequireFont(QStringLiteral("DejaVu Sans"), QFont::Bold, ReferencePixelSize); }
QFont SerifBook() { return RequireFont(QStringLiteral("DejaVu Serif"), QFont::Normal, ReferencePixelSize); }

QFont Gothic(qreal pixelSize) {
    QFont font = RequireFont(QStringLiteral("IPAGothic"), QFont::Normal, pixelSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// A slight squeeze turns DejaVu's wide bold figures into a clock face
// that fits the narrow cells without losing weight.
constexpr qreal FigureSqueeze = 0.88;

Lettering LargeDigits() { return {SansBold(), u'H', 29, FigureSqueeze}; }
Lettering NumberDigits() { return {SansBold(), u'H', 14, FigureSqueeze}; }
Lettering SmallDigits() { return {SansBold(), u'H', 10, FigureSqueeze}; }
// Lowercase dominates the words, so they snap their x-height.
Lettering Labels() { return {SansBold(), u'x', 8, FigureSqueeze, u'H'}; }
Lettering Marks() { return {SansBold(), u'x', 7, FigureSqueeze, u'x'}; }

GlyphRun SetRun(const Lettering& style, const QString& text) {
    // k brings the reference glyph to style.height: an 'H' measuring 145 at reference size with
    // height 29 gives k = 0.2, and kx = 0.176 with the 0.88 squeeze. Tracking is divided by kx so
    // that it comes out in logical pixels, and the advance drops the spacing after the last
    // letter.
    const qreal k = style.height / ReferenceHeight(style);
    const qreal kx = k * style.squeeze;
    QFont font = style.font;
    font.setLetterSpacing(QFont::AbsoluteSpacing, style.tracking / kx);
    QPainterPath raw;
    raw.addText(0, 0, font, text);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text) * kx - style.tracking;
    return {QTransform::fromScale(kx, k).map(raw), advance};
}

void FillRun(QPainter& p, const GlyphRun& run, qreal x, qreal baseline, const QColor& color) {
    p.fillPath(run.path.translated(x, baseline), color);
}

qreal CentredBaseline(const Lettering& style, qreal cellHeight) {
    const qreal band = style.height * GlyphHeight(style.font, style.centreOn) / ReferenceHeight(style);
    // The band's top lies band above the baseline, so centring needs (cell + band) / 2: a 40-pixel
    // cell and a 29-pixel band give 34.5, rounded to 35.
    return std::round((cellHeight + band) / 2);
}

namespace {

QRectF GothicInk(const QFont& font) {
    // Centre on a full ideograph so kana and Latin in the same line share
    // one baseline instead of each being centred on its own ink.
    return QFontMetricsF(font).tightBoundingRect(QStringLiteral("設"));
}

}  // namespace

void DrawGothic(QPainter& p, const QString& text, qreal pixelSize, qreal left, qreal centreY, const QColor& color) {
    const QFont font = Gothic(pixelSize);
    const QRectF ink = GothicInk(font);
    p.setFont(font);
    p.setPen(color);
    // ink.center().y() is measured from the baseline, so subtracting it puts the ideograph's ink
    // centre on centreY.
    p.drawText(QPointF(left, std::round(centreY - ink.center().y())), text);
}

void DrawGothicCentred(QPainter& p, const QString& text, qreal pixelSize, qreal centreX, qreal centreY,
                       const QColor& color) {
    const qreal width = QFontMetricsF(Gothic(pixelSize)).horizontalAdvance(text);
    DrawGothic(p, text, pixelSize, std::round(centreX - width / 2), centreY, color);
}

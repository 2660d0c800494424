/*
 * Builds the list of every picture the application loads, each as a relative path, a size at 1x,
 * and a closure that calls one of the artwork painters. Catalogue appends panels, figures, labels
 * and the dial in that order, and Icons builds the icon set as a separate list. The closures
 * capture their loop values by copy, so they can be run after the loops that made them have ended.
 */
#include "catalogue.h"

#include "artwork.h"
#include "lettering.h"

#include <QPainter>

namespace {

// The banner's text, handed unchanged to PaintBanner.
const QString PeaceMessage = QStringLiteral("私はあらゆる戦争に反対します。");

struct Weekday {
    const char* file;
    const char* label;
};
// The file stem names each day's pictures; the label is the text painted in them.
constexpr Weekday Weekdays[] = {
    {"sun", "Sun"}, {"mon", "Mon"}, {"tue", "Tue"}, {"wed", "Wed"}, {"thu", "Thu"}, {"fri", "Fri"}, {"sat", "Sat"},
};
// Size of every weekday picture except bright Monday, and the layout that every weekday label is
// placed in.
constexpr QSize WeekdayCell{36, 21};
// The bright Monday is wider to the right; its label stays in the
// common cell so it lines up with the others.
constexpr int WideMondayWidth = 47;

// 120 frames of 3 degrees make one full turn without repeating 0: frame 119 shows 357 degrees.
constexpr int DialFrames = 120;
constexpr qreal DegreesPerFrame = 3;

// Each size appears twice, once as the picture's size and once for its painter; Verify checks the
// file against the first, so the two must stay equal.
void AddPanels(std::vector<Picture>& out) {
    out.push_back({"title-bar.png", {285, 31}, [](QPainter& p) { PaintTitleBar(p, {285, 31}); }});
    out.push_back({"emblem.png", {284, 284}, [](QPainter& p) { PaintEmblem(p, {284, 284}); }});
    out.push_back({"banner.png", {291, 30}, [](QPainter& p) { PaintBanner(p, {291, 30}, PeaceMessage); }});
    out.push_back({"bottom-panel.png", {285, 100}, [](QPainter& p) { PaintBottomPanel(p, {285, 100}); }});
    out.push_back({"reveal-strip.png", {284, 21}, [](QPainter& p) { PaintRevealStrip(p, {284, 21}); }});
    out.push_back({"dialog-background.png", {294, 170}, [](QPainter& p) { PaintDialogBackground(p, {294, 170}); }});
}

void AddFigures(std::vector<Picture>& out) {
    constexpr QSize Large{26, 39}, Small{12, 16}, Number{26, 20};
    for (int d = 0; d <= 9; ++d) {
        const QString digit = QString::number(d);
        out.push_back({"large-digits/" + digit + ".png", Large,
                       [=](QPainter& p) { PaintFigures(p, Large, LargeDigits(), digit); }});
        out.push_back({"small-digits/" + digit + ".png", Small,
                       [=](QPainter& p) { PaintFigures(p, Small, SmallDigits(), digit); }});
    }
    // The closure draws nothing, and Verify still requires this file to be all white.
    out.push_back({"large-digits/blank.png", Large, [](QPainter&) {}});
    // Dates 1 to 31, each drawn whole in one 26x20 cell; "19", for example, is two figures in a
    // single picture.
    for (int n = 1; n <= 31; ++n) {
        const QString text = QString::number(n);
        out.push_back(
            {"numbers/" + text + ".png", Number, [=](QPainter& p) { PaintFigures(p, Number, NumberDigits(), text); }});
    }
    out.push_back({"colon.png", {9, 28}, [](QPainter& p) { PaintColon(p, {9, 28}, LargeDigits()); }});
    // Painted in the NumberDigits style so the slash shares the baseline of the numbers beside it.
    out.push_back({"slash.png", {10, 20}, [=](QPainter& p) { PaintSlash(p, {10, 20}, NumberDigits()); }});
}

void AddLabels(std::vector<Picture>& out) {
    for (const Weekday& day : Weekdays) {
        const QString label = QString::fromLatin1(day.label);
        const QString stem = QStringLiteral("weekdays/") + QLatin1String(day.file);
        const bool wide = QLatin1String(day.file) == QLatin1String("mon");
        // Only bright Monday is 47 wide; dim Monday and every other day use 36x21.
        const QSize brightSize(wide ? WideMondayWidth : WeekdayCell.width(), WeekdayCell.height());
        for (const bool bright : {true, false}) {
            out.push_back(
                {stem + (bright ? "-bright.png" : "-dim.png"), bright ? brightSize : WeekdayCell, [=](QPainter& p) {
                     // Layout always uses the common 36x21 cell, so wide Monday only gains plain
                     // columns 36 to 46, which CheckWhiteAreas requires to be white.
                     PaintLabel(p, WeekdayCell.width(), WeekdayCell.height(), Labels(), label, bright);
                 }});
        }
    }
    // Bright marks are a row taller; both are laid out for the dim height.
    constexpr QSize DimMark{24, 15}, BrightMark{24, 16};
    for (const char* mark : {"am", "pm"}) {
        const QString text = QString::fromLatin1(mark);
        for (const bool bright : {true, false}) {
            out.push_back(
                {"marks/" + text + (bright ? "-bright.png" : "-dim.png"), bright ? BrightMark : DimMark,
                 [=](QPainter& p) { PaintLabel(p, DimMark.width(), DimMark.height(), Marks(), text, bright); }});
        }
    }
}

void AddDial(std::vector<Picture>& out) {
    constexpr QSize Frame{DialCell, DialCell};
    for (int i = 0; i < DialFrames; ++i) {
        // Frame i turns the hand 3i degrees; dial/30.png, for example, points at 3 o'clock.
        out.push_back(
            {"dial/" + QString::number(i) + ".png", Frame, [=](QPainter& p) { PaintDial(p, i * DegreesPerFrame); }});
    }
    // The start picture is frame 0 less its bottom row, which is white.
    out.push_back({"dial-start.png", {DialCell, DialCell - 1}, [](QPainter& p) { PaintDial(p, 0); }});
}

}  // namespace

// Icons are painted at their final pixel size by PaintIcon itself, so VerifyIcons compares them
// against size without any scale.
std::vector<Picture> Icons() {
    std::vector<Picture> out;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString side = QString::number(size);
        out.push_back(
            {side + 'x' + side + "/apps/orvalen.png", {size, size}, [=](QPainter& p) { PaintIcon(p, size); }});
    }
    return out;
}

std::vector<Picture> Catalogue() {
    std::vector<Picture> out;
    AddPanels(out);
    AddFigures(out);
    AddLabels(out);
    AddDial(out);
    return out;
}

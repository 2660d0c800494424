/*
 * Checks the three layouts (normal, mini, emblem) and the banner and AM/PM options on a
 * MainWindowModel, comparing every element's place in twips against expected tables. Expected
 * builds each case from a style's base places. The banner option then drops the listed elements by
 * 435 twips, and the AM/PM option moves the time row and dial 449.37 twips right and puts the
 * marks at the left edge beside the hour. Further tests check that running a layout again changes
 * nothing, that normal and mini undo earlier options, and that layouts leave the window position,
 * pictures and dial visibility alone.
 */
#include <gtest/gtest.h>

#include <map>

#include "common/units.h"
#include "layout/options.h"
#include "layout/styles.h"

namespace orvalen {
namespace {

using E = Element;

// Places in twips, which is what MainWindowModel stores.
struct Spot {
    double left;
    double top;
};
using Geometry = std::map<Element, Spot>;

// A place on the face as the eye finds it, in whole pixels.
constexpr Spot Px(int x, int y) { return {x * 15.0, y * 15.0}; }

// The normal style before any option, read off the face itself: the time
// row at the top of the white band, the date beside it, the weekday row
// under both, the dial between them; the marks and the banner out of sight.
const Geometry NormalStyle = {
    {E::HourTens, Px(4, 320)},        {E::HourUnits, Px(32, 320)},     {E::Colon, Px(60, 328)},
    {E::MinuteTens, Px(72, 320)},     {E::MinuteUnits, Px(100, 320)},  {E::AmMark, Px(500, 261)},
    {E::YearThousands, Px(160, 320)}, {E::YearHundreds, Px(172, 320)}, {E::YearTens, Px(184, 320)},
    {E::YearUnits, Px(196, 320)},     {E::Month, Px(212, 320)},        {E::DateSlash, Px(240, 320)},
    {E::Day, Px(252, 320)},           {E::PmMark, Px(540, 257)},       {E::Sunday, Px(4, 364)},
    {E::Monday, Px(44, 364)},         {E::Tuesday, Px(88, 364)},       {E::Wednesday, Px(128, 364)},
    {E::Thursday, Px(172, 364)},      {E::Friday, Px(216, 364)},       {E::Saturday, Px(252, 364)},
    {E::SecondsDial, Px(128, 335)},   {E::TitleBar, Px(0, 0)},         {E::Emblem, Px(0, 28)},
    {E::Banner, Px(-4, 310)},         {E::BottomPanel, Px(-1, 309)},   {E::RevealStrip, Px(1, 386)},
};

// The mini style: everything below the emblem 281 px higher, the emblem out
// to the right.
Geometry MiniStyle() {
    // Worked numbers: the time and date row at 320 px (4800 twips) goes to 585, and every other
    // top, such as the weekday row at 5460, goes to 1245. Both move up by 4215 twips, which is 281
    // px.
    Geometry g = NormalStyle;
    const std::map<Element, double> tops = {
        {E::BottomPanel, 420}, {E::Banner, 435}, {E::Colon, 705}, {E::SecondsDial, 810}, {E::RevealStrip, 1575},
    };
    for (auto& [e, spot] : g) {
        // The title bar and the marks keep their normal places.
        if (e == E::TitleBar || e == E::AmMark || e == E::PmMark) continue;
        // Only the emblem's left changes; its top of 420 twips is the 28 px it has in the normal
        // style.
        if (e == E::Emblem) spot = {12482.64, 420};
        else if (tops.count(e)) spot.top = tops.at(e);
        else spot.top = spot.top == 4800 ? 585 : 1245;
    }
    return g;
}

// The emblem style as the first layout of a run: the elements it does not
// name keep their design places.
Geometry EmblemStyle() {
    Geometry g;
    // Starts from the design places in the Elements table and overrides only the four elements the
    // emblem style names.
    for (int i = 0; i < ElementCount; ++i) g[Element(i)] = {Elements[i].leftTwips, Elements[i].topTwips};
    g[E::TitleBar] = {2496.53, 0};
    g[E::Emblem] = {0, 0};
    g[E::Banner] = {-60, 4230};
    g[E::RevealStrip] = {15, 4260};
    return g;
}

// Every element except the title bar, emblem, banner and both marks.
const Element BannerDrops[] = {E::HourTens,      E::HourUnits,    E::Colon,    E::MinuteTens, E::MinuteUnits,
                               E::YearThousands, E::YearHundreds, E::YearTens, E::YearUnits,  E::Month,
                               E::DateSlash,     E::Day,          E::Sunday,   E::Monday,     E::Tuesday,
                               E::Wednesday,     E::Thursday,     E::Friday,   E::Saturday,   E::SecondsDial,
                               E::BottomPanel,   E::RevealStrip};
// The four time digits, the colon and the seconds dial.
const Element AmPmShifts[] = {E::HourTens, E::HourUnits, E::Colon, E::MinuteTens, E::MinuteUnits, E::SecondsDial};

struct StyleCase {
    const char* name;
    void (*layout)(MainWindowModel&);
    Geometry (*places)();
    bool banner;
    bool amPm;
    // Height in pixels; collapsedHeight is the same height in twips in every case, such as 386
    // times 15, which is 5790.
    int heightPixels;
    int collapsedHeight;
};

Geometry Normal() { return NormalStyle; }

const StyleCase Styles[] = {
    {"normal", LayoutNormal, Normal, false, false, 386, 5790},
    {"normal+banner", LayoutNormal, Normal, true, false, 415, 6225},
    {"normal+ampm", LayoutNormal, Normal, false, true, 386, 5790},
    {"normal+banner+ampm", LayoutNormal, Normal, true, true, 415, 6225},
    {"mini", LayoutMini, MiniStyle, false, false, 104, 1560},
    {"mini+banner", LayoutMini, MiniStyle, true, false, 133, 1995},
    {"mini+ampm", LayoutMini, MiniStyle, false, true, 104, 1560},
    {"mini+banner+ampm", LayoutMini, MiniStyle, true, true, 133, 1995},
    {"emblem", LayoutEmblem, EmblemStyle, false, false, 285, 4275},
    {"emblem+banner", LayoutEmblem, EmblemStyle, true, false, 314, 4710},
    {"emblem+ampm", LayoutEmblem, EmblemStyle, false, true, 285, 4275},
    {"emblem+banner+ampm", LayoutEmblem, EmblemStyle, true, true, 314, 4710},
};

Geometry Expected(const StyleCase& c) {
    Geometry g = c.places();
    if (c.banner)
        for (Element e : BannerDrops) g[e].top += 435;
    if (c.amPm) {
        for (Element e : AmPmShifts) g[e].left += 449.37;
        // The PM mark sits 255 twips (17 px) below the AM mark.
        g[E::AmMark] = {0, g[E::HourTens].top};
        g[E::PmMark] = {0, g[E::HourTens].top + 255};
    }
    return g;
}

// A hundredth of a pixel, or 0.15 twips at 15 twips per pixel.
constexpr double Hundredth = 0.01 * TwipsPerPixel;

TEST(Layouts, PlaceEveryElementOfEveryStyleWithEveryOption) {
    for (const StyleCase& c : Styles) {
        MainWindowModel w;
        c.layout(w);
        // The banner option runs in every case, including with false; AM/PM runs only when it is
        // turned on.
        ApplyBannerOption(w, c.banner);
        if (c.amPm) ApplyAmPmOption(w, true);
        for (const auto& [e, spot] : Expected(c)) {
            EXPECT_NEAR(w.elements[e].leftTwips, spot.left, Hundredth) << c.name << " " << Definition(e).formName;
            EXPECT_NEAR(w.elements[e].topTwips, spot.top, Hundredth) << c.name << " " << Definition(e).formName;
            // The banner is the only element whose visibility depends on an option.
            EXPECT_EQ(w.elements[e].visible, e != E::Banner || c.banner) << c.name << " " << Definition(e).formName;
        }
        // Every style and option keeps the window 283 px wide.
        EXPECT_EQ(w.WidthPixels(), 283) << c.name;
        EXPECT_EQ(w.HeightPixels(), c.heightPixels) << c.name;
        EXPECT_EQ(w.CollapsedHeight, c.collapsedHeight) << c.name;
    }
}

TEST(Layouts, ShiftedTimeRowIsDrawnAtTheNearestPixel) {
    MainWindowModel w;
    LayoutNormal(w);
    ApplyAmPmOption(w, true);
    // The 449.37-twip shift is 29.958 px, so each left rounds to its standard place plus 30: 60
    // plus 449.37 is 509.37 twips, and 509.37 divided by 15 is 33.96, which rounds to 34.
    const int expected[] = {34, 62, 90, 102, 130, 158};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(TwipsToPixels(w.elements[AmPmShifts[i]].leftTwips), expected[i]);
}

TEST(Layouts, RunningALayoutAgainGivesTheSameGeometry) {
    for (auto layout : {LayoutNormal, LayoutMini, LayoutEmblem}) {
        MainWindowModel once;
        layout(once);
        MainWindowModel twice;
        layout(twice);
        layout(twice);
        // A second run of the same layout changes no element, height or collapsed height.
        for (int i = 0; i < ElementCount; ++i) EXPECT_EQ(once.elements[Element(i)], twice.elements[Element(i)]);
        EXPECT_EQ(once.HeightPixels(), twice.HeightPixels());
        EXPECT_EQ(once.CollapsedHeight, twice.CollapsedHeight);
    }
}

TEST(Layouts, NormalAndMiniUndoTheOptionsWhateverRanBefore) {
    MainWindowModel fresh;
    LayoutMini(fresh);
    MainWindowModel used;
    LayoutNormal(used);
    ApplyBannerOption(used, true);
    ApplyAmPmOption(used, true);
    // LayoutMini removes the earlier banner drop and AM/PM shift and hides the banner again. The
    // marks keep the left of 0 that ApplyAmPmOption gave them.
    LayoutMini(used);
    for (Element e : BannerDrops) EXPECT_EQ(used.elements[e], fresh.elements[e]) << Definition(e).formName;
    EXPECT_FALSE(used.elements[E::Banner].visible);
    EXPECT_EQ(used.CollapsedHeight, 1560);
    EXPECT_EQ(used.elements[E::AmMark].leftTwips, 0) << "a layout never moves the marks";
}

TEST(Layouts, MiniThenEmblemLeavesTheReadoutsAtTheirMiniPlacesBehindTheEmblem) {
    MainWindowModel w;
    LayoutMini(w);
    // The emblem style does not name the readouts, so they keep their mini tops, which lie within
    // the 284 px the emblem at the left edge covers.
    LayoutEmblem(w);
    const Geometry mini = MiniStyle();
    for (Element e : {E::HourTens, E::Colon, E::Day, E::Saturday, E::SecondsDial, E::BottomPanel}) {
        EXPECT_FLOAT_EQ(w.elements[e].topTwips, mini.at(e).top);
        EXPECT_LT(TwipsToPixels(w.elements[e].topTwips), 284) << "covered by the emblem";
    }
    EXPECT_EQ(w.elements[E::Emblem].leftTwips, 0);
}

TEST(Layouts, NeitherMoveTheWindowNorChangePicturesNorShowAHiddenDial) {
    MainWindowModel w;
    w.LeftTwips = -1234;
    w.TopTwips = 987;
    w.elements.SetVisible(E::SecondsDial, false);
    w.elements.SetPicture(E::Monday, BankEntry(Bank::BrightWeekdays, 1));
    // Running through every layout and back must not move the window, show the dial or change a
    // picture.
    for (auto layout : {LayoutNormal, LayoutMini, LayoutEmblem, LayoutNormal}) {
        layout(w);
        EXPECT_EQ(w.LeftTwips, -1234);
        EXPECT_EQ(w.TopTwips, 987);
        EXPECT_FALSE(w.elements[E::SecondsDial].visible);
        EXPECT_EQ(w.elements[E::Monday].picture, BankEntry(Bank::BrightWeekdays, 1));
    }
}

TEST(Options, BannerAndAmPmAreRelativeAndAmPmOffIsAbsolute) {
    MainWindowModel w;
    LayoutNormal(w);
    ApplyBannerOption(w, true);
    // Two calls with true drop the panel twice, and a following false leaves it where it is: 4635
    // is its normal top of 309 px.
    ApplyBannerOption(w, true);
    EXPECT_FLOAT_EQ(w.elements[E::BottomPanel].topTwips, 4635 + 2 * 435);
    ApplyBannerOption(w, false);
    EXPECT_FLOAT_EQ(w.elements[E::BottomPanel].topTwips, 4635 + 2 * 435);

    ApplyAmPmOption(w, true);
    ApplyAmPmOption(w, true);
    EXPECT_NEAR(w.elements[E::HourTens].leftTwips, 60 + 2 * 449.37, 0.01);
    // Turning AM/PM off puts the time row back at its standard pixels however many shifts ran
    // before, and returns both marks to the left of 12482.64 twips.
    ApplyAmPmOption(w, false);
    ApplyAmPmOption(w, false);
    const int standard[] = {4, 32, 60, 72, 100, 128};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(TwipsToPixels(w.elements[AmPmShifts[i]].leftTwips), standard[i]);
    EXPECT_FLOAT_EQ(w.elements[E::AmMark].leftTwips, 12482.64f);
    EXPECT_FLOAT_EQ(w.elements[E::PmMark].leftTwips, 12482.64f);
}

}  // namespace
}  // namespace orvalen

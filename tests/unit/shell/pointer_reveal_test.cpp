#include <gtest/gtest.h>

#include <vector>

#include "common/units.h"

#include "layout/styles.h"
#include "shell/main_form.h"
#include "support/fakes.h"

namespace orvalen {
namespace {

class PointerTest : public ::testing::Test, protected testing::FormRig {
protected:
    PointerTest() {
        form.Load();  // no settings file: the normal face at the design place
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) form.OnRevealTick();
    }
    bool Revealed() const { return form.window.HeightPixels() == 407; }
};

TEST_F(PointerTest, ADragMovesTheWindowByThePointersTravelFromAnyHandledControl) {
    for (PointerTarget target : {PointerTarget{Element::Emblem}, PointerTarget{Element::Day},
                                 PointerTarget{Element::Friday}, PointerTarget{}}) {
        const float left = form.window.LeftTwips;
        const float top = form.window.TopTwips;
        form.MouseDown(target, 100, 200);
        EXPECT_TRUE(drag.Dragging);
        // Each move adds the pointer's offset from where it was pressed.
        form.MouseMove(target, 130, 215);
        form.MouseMove(target, 160, 230);
        form.MouseUp(target);
        EXPECT_FALSE(drag.Dragging);
        EXPECT_EQ(form.window.LeftTwips, left + 60 + 30);
        EXPECT_EQ(form.window.TopTwips, top + 30 + 15);
    }
}

// The pointer on the desktop in pixels and their fractions, as compositors
// give it: in halves of a pixel at scale 2, in 256ths of one (a Wayland
// position) after a fractional motion or at scale 1.5. However the travel
// is made up, the clock moves by it rounded once, an exact half away from
// zero, and its model holds that pixel exactly: what is saved is where it
// stands.
TEST_F(PointerTest, ADragMovesByThePointersTravelRoundedOnceToAWholePixel) {
    struct Case {
        const char* name;
        float leftTwips;  // where the clock stands before the drag
        float topTwips;
        DesktopPoint press;
        std::vector<DesktopPoint> moves;
        PixelPoint standsAt;
    };
    const float left = 5295;  // 353, 236 px
    const float top = 3540;
    const Case cases[] = {
        {"whole pixels", left, top, {493, 386}, {{510, 397}, {630, 477}}, {490, 327}},
        {"halves at scale 2, in steps", left, top, {493.5, 386}, {{500, 390.5}, {630, 477}}, {490, 327}},
        {"a travel of +136.5 goes as far as +137", left, top, {493.5, 386.5}, {{630, 477.5}}, {490, 327}},
        {"one of +137.5 as far as +138", left, top, {493, 386}, {{630.5, 477.5}}, {491, 328}},
        {"and back: -136.5 as far as -137", left, top, {630, 477}, {{493.5, 340.5}}, {216, 99}},
        {"half a pixel moves it by one", left, top, {493, 386}, {{493.5, 385.5}}, {354, 235}},
        {"a 256th moves it by none", left, top, {493, 386}, {{493.00390625, 385.99609375}}, {353, 236}},
        {"thirds at scale 1.5", left, top, {493, 386}, {{629.66796875, 476.33203125}}, {490, 326}},
        {"from a place saved between two pixels", 3548, 2108, {300, 200}, {{301, 201}}, {238, 142}},
    };
    for (const Case& c : cases) {
        form.window.LeftTwips = c.leftTwips;
        form.window.TopTwips = c.topTwips;
        form.PointerPressed(c.press);
        for (const DesktopPoint& move : c.moves) form.PointerMoved(move, true);
        form.PointerReleased(c.moves.back(), false);
        EXPECT_EQ(form.window.Place().TopLeft(), c.standsAt) << c.name;
        EXPECT_EQ(form.window.LeftTwips, PixelsToTwips(c.standsAt.x)) << c.name;
        EXPECT_EQ(form.window.TopTwips, PixelsToTwips(c.standsAt.y)) << c.name;
    }
}

TEST_F(PointerTest, APressOnTheRevealStripStartsNoDrag) {
    form.MouseDown(Element::RevealStrip, 10, 10);
    EXPECT_FALSE(drag.Dragging);
    form.MouseMove(Element::RevealStrip, 10, 10);
    EXPECT_FALSE(Revealed()) << "a move over the strip itself does nothing";
}

TEST_F(PointerTest, AMoveRevealsTheStripUntilTheTickLimitWhateverFollows) {
    form.MouseMove(Element::Emblem, 5, 5);
    EXPECT_TRUE(Revealed());
    EXPECT_TRUE(services.revealTimerEnabled);
    Ticks(150);
    form.MouseMove(Element::Emblem, 6, 6);  // does not lengthen the reveal
    EXPECT_EQ(services.revealTimerStarts, 1);
    EXPECT_EQ(services.revealTimerRepeats, 0) << "a running timer is not told again";
    Ticks(150);
    EXPECT_TRUE(Revealed());
    Ticks(1);  // the first collapse comes on the 301st tick
    EXPECT_EQ(form.window.Height(), form.window.CollapsedHeight);
    EXPECT_FALSE(services.revealTimerEnabled);
    EXPECT_EQ(form.RevealTicks, 1);

    form.MouseMove(Element::Emblem, 5, 5);
    Ticks(299);
    EXPECT_TRUE(Revealed());
    Ticks(1);  // later collapses on the 300th
    EXPECT_FALSE(Revealed());
}

TEST_F(PointerTest, EventsRunBeforeTheTickCounts) {
    int ticksSeen = -1;
    services.onEvents = [&] { ticksSeen = form.RevealTicks; };
    form.OnRevealTick();
    EXPECT_EQ(ticksSeen, 0);
    EXPECT_EQ(form.RevealTicks, 1);
}

TEST_F(PointerTest, WhileTheDialogIsVisibleMovesNeitherDragNorReveal) {
    form.MouseMove(Element::Emblem, 1, 1);  // asking creates the dialog hidden
    EXPECT_EQ(services.dialogsCreated, 1);
    Ticks(301);
    form.OnStripClick();  // the dialog shows
    const float left = form.window.LeftTwips;
    form.MouseDown(Element::Emblem, 0, 0);
    form.MouseMove(Element::Emblem, 50, 50);
    EXPECT_EQ(form.window.LeftTwips, left);
    EXPECT_FALSE(Revealed());
    EXPECT_FALSE(services.revealTimerEnabled);
}

TEST_F(PointerTest, ClickingTheStripShrinksTheWindowAndOpensTheDialog) {
    form.MouseMove(Element::Emblem, 5, 5);
    form.Click(Element::Emblem);
    EXPECT_EQ(services.dialogShows, 0) << "only the strip opens the dialog";
    form.Click(Element::RevealStrip);
    EXPECT_EQ(services.dialogShows, 1);
    ASSERT_NE(dialog.Form(), nullptr);
    EXPECT_TRUE(dialog.Form()->Visible);
    EXPECT_EQ(form.window.HeightPixels(), 386);  // 6105 - 316.097 twips
    Ticks(301);
    EXPECT_EQ(form.window.Height(), 5790);
    EXPECT_FALSE(services.revealTimerEnabled);
}

TEST_F(PointerTest, TheStripIsRevealedBelowTheCollapsedHeightOfEachStyle) {
    LayoutMini(form.window);
    form.MouseMove(Element::Day, 1, 1);
    EXPECT_EQ(form.window.HeightPixels(), 125);  // 1560 + 316.097 twips
}

}  // namespace
}  // namespace orvalen

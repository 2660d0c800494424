#include <gtest/gtest.h>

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

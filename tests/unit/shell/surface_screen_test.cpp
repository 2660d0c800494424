/*
 * Tests which screen a window belongs to. For a window rectangle, SurfaceScreen::Settle picks the
 * screen holding its top-left corner. If no screen holds the corner, it picks the one showing most
 * of the window, then the first screen, and nothing when no screens are given. The form and the
 * app settle their screen at load, at the end of a drag and on ScreensChanged, but not while a
 * drag is moving.
 */
#include "shell/surface_screen.h"

#include <gtest/gtest.h>

#include "common/units.h"
#include "support/fakes.h"

namespace orvalen {
namespace {

// A screen of 1600 x 1200 and one of 1024 x 768 to its right.
const PixelRect Left{0, 0, 1600, 1200};
const PixelRect Right{1600, 0, 1024, 768};
const Screens TwoScreens{{Left, Left}, {Right, Right}};

TEST(SurfaceScreen, AWindowBelongsToTheOutputThatHoldsItsTopLeftCorner) {
    struct Case {
        const char* name;
        PixelRect window;
        Screens screens;
        std::optional<PixelRect> screen;
    };
    const Case cases[] = {
        {"wholly on the left", {100, 50, 283, 386}, TwoScreens, Left},
        {"its corner on the left, most of it on the right", {1590, 50, 283, 386}, TwoScreens, Left},
        {"its corner on the right", {1600, 50, 283, 386}, TwoScreens, Right},
        {"its corner below the smaller right one: most of it on the left", {1500, 800, 283, 386}, TwoScreens, Left},
        {"its corner above the screens: the one that shows most of it", {1500, -20, 283, 386}, TwoScreens, Right},
        {"shown by none: the primary", {5000, 5000, 283, 386}, TwoScreens, Left},
        {"no screens named", {100, 50, 283, 386}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SurfaceScreen screen;
        screen.Settle(c.window, c.screens);
        EXPECT_EQ(screen.Area(), c.screen) << c.name;
    }
}

// The clock dragged from the left screen onto the right one, the pointer on
// the desktop in pixels; the clock stands at 353, 236.
TEST(SurfaceScreen, TheClockChangesOutputWhenTheDragEndsNotInTheMiddle) {
    testing::FormRig rig;
    rig.services.screens = TwoScreens;
    rig.form.Load();
    EXPECT_EQ(rig.form.screen.Area(), Left);
    rig.form.PointerPressed({400, 300});
    rig.form.PointerMoved({1700, 300}, true);
    // The pointer moved 1300 pixels to the right, so the face moved from 353 to 1653.
    EXPECT_EQ(rig.form.window.Place().TopLeft(), (PixelPoint{1653, 236}));
    EXPECT_EQ(rig.form.screen.Area(), Left) << "in the middle of the drag";
    rig.form.PointerReleased({1700, 300}, false);
    EXPECT_EQ(rig.form.screen.Area(), Right);

    rig.services.screens.pop_back();
    rig.form.ScreensChanged();
    // With the right screen gone, ScreensChanged brings the face back to where it stood before the
    // drag.
    EXPECT_EQ(rig.form.window.Place().TopLeft(), (PixelPoint{353, 236})) << "brought back";
    EXPECT_EQ(rig.form.screen.Area(), Left);
}

TEST(SurfaceScreen, TheDialogOpensOnTheClocksOutputAndChangesWithItsDrag) {
    testing::AppRig rig;
    rig.services.screens = TwoScreens;
    rig.app.Start();
    // The left edge is set to 1700 pixels, on the right screen, before the dialog opens, so the
    // dialog follows the clock there.
    rig.form.window.LeftTwips = static_cast<float>(PixelsToTwips(1700));
    rig.app.OpenSettings();
    ASSERT_NE(rig.app.Dialog(), nullptr);
    EXPECT_EQ(rig.app.DialogScreen(), Right);
    const float top = rig.app.Dialog()->TopTwips;
    // The press is 5 pixels below the dialog's top at x 1710. The 300-pixel drag ends at 1410,
    // which is on the left screen.
    const DesktopPoint pressed{1710, TwipsToPixels(top) + 5.0};
    rig.app.DialogPointerPressed(pressed);
    rig.app.DialogPointerMoved({pressed.x - 300, pressed.y}, true);
    EXPECT_EQ(rig.app.DialogScreen(), Right) << "in the middle of the drag";
    rig.app.DialogPointerReleased({pressed.x - 300, pressed.y});
    EXPECT_EQ(rig.app.DialogScreen(), Left);
}

}  // namespace
}  // namespace orvalen

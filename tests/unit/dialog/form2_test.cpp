/*
 * Tests Form2, which holds the dialog's choices as a three-entry face array and 0/1 check values.
 * Loading reads Settings. ApplySettings writes Settings back and lays out a MainWindow anew. The
 * drag handlers move the dialog with the pointer.
 */
#include "dialog/form2.h"

#include <gtest/gtest.h>

#include "layout/display_modes.h"
#include "layout/options.h"

namespace orvalen {
namespace {

// Only the exact lowercase words select: "Mini", "ON", "On", "yes" and empty words give the normal
// face with every box clear. Default Settings check just the dial box.
TEST(Form2Load, ShowsTheSettingsWithExactWordsOnly) {
    struct LoadCase {
        Settings settings;
        Face option;
        std::array<int, 3> checks;
    };
    const LoadCase cases[] = {
        {{}, NormalFace, {0, 1, 0}},
        {{"mini", "on", "off", "on"}, MiniFace, {1, 0, 1}},
        {{"emblem", "off", "on", "off"}, EmblemFace, {0, 1, 0}},
        {{"Mini", "ON", "On", "yes"}, NormalFace, {0, 0, 0}},
        {{"", "", "", ""}, NormalFace, {0, 0, 0}},
    };
    for (const LoadCase& c : cases) {
        const Form2 dialog(c.settings);
        // Exactly one entry of Option1 is set, the one at the face's index.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(dialog.Option1[i], i == c.option) << c.settings.DisplayMode;
        // Check1 runs banner, dial, am/pm, in the order of Settings' option fields.
        EXPECT_EQ(dialog.Check1, c.checks) << c.settings.DisplayMode;
    }
}

// One apply case: the choices made in the dialog, the stored settings before and the ones expected
// after, and the window's expected height in pixels.
struct ApplyCase {
    const char* name;
    Face option;
    std::array<int, 3> checks;
    Settings before;
    Settings after;
    int heightPixels;
};

// An unchecked banner box keeps whatever word was stored ("ON", ""), while the dial and am/pm
// words are written as "on" or "off". The banner adds 29 pixels: 386 becomes 415, whatever the
// am/pm box says.
const ApplyCase ApplyCases[] = {
    {"unchanged defaults", NormalFace, {0, 1, 0}, {}, {"normal", "off", "on", "off"}, 386},
    {"smart style stores mini", MiniFace, {0, 1, 0}, {}, {"mini", "off", "on", "off"}, 104},
    {"emblem style", EmblemFace, {0, 1, 0}, {}, {"emblem", "off", "on", "off"}, 285},
    {"all boxes off", NormalFace, {0, 0, 0}, {"normal", "on", "on", "on"}, {"normal", "off", "off", "off"}, 386},
    {"all boxes on", NormalFace, {1, 1, 1}, {}, {"normal", "on", "on", "on"}, 415},
    {"odd banner word kept", NormalFace, {0, 1, 0}, {"normal", "ON", "on", "off"}, {"normal", "ON", "on", "off"}, 386},
    {"odd banner word checked", NormalFace, {1, 1, 0}, {"normal", "ON", "on", "off"}, {"normal", "on", "on", "off"}, 415},
    {"odd dial word unchecked", NormalFace, {0, 0, 0}, {"Mini", "off", "On", "x"}, {"normal", "off", "off", "off"}, 386},
    {"empty banner word kept", MiniFace, {0, 1, 1}, {"mini", "", "on", "off"}, {"mini", "", "on", "on"}, 104},
};

// Each case starts from a fresh normal layout, so the expected height depends only on the chosen
// face and boxes.
TEST(Form2Apply, StoresTheChoicesAndLaysTheClockOutAnew) {
    for (const ApplyCase& c : ApplyCases) {
        Settings settings = c.before;
        Form2 dialog(settings);
        dialog.SelectOption(c.option);
        dialog.Check1 = c.checks;
        MainWindow window;
        LayoutNormal(window);
        // Odd position values show that applying relays sizes but leaves the window where it
        // stands.
        window.Left = 321;
        window.Top = -7;
        dialog.ApplySettings(settings, window);

        EXPECT_EQ(settings.DisplayMode, c.after.DisplayMode) << c.name;
        EXPECT_EQ(settings.BannerOption, c.after.BannerOption) << c.name;
        EXPECT_EQ(settings.DialOption, c.after.DialOption) << c.name;
        EXPECT_EQ(settings.AmPmOption, c.after.AmPmOption) << c.name;
        EXPECT_EQ(window.HeightPixels(), c.heightPixels) << c.name;
        // CollapsedHeight is in twips at 15 a pixel: 386 pixels are 5790.
        EXPECT_EQ(window.CollapsedHeight, c.heightPixels * 15) << c.name;
        EXPECT_EQ(window.elements[Element::Banner].visible, c.checks[BannerBox] == 1) << c.name;
        EXPECT_EQ(window.elements[Element::SecondsDial].visible, c.checks[DialBox] == 1) << c.name;
        EXPECT_EQ(window.elements[Element::AmMark].left, c.checks[AmPmBox] ? 0.0f : 12482.64f) << c.name;
        EXPECT_EQ(window.Left, 321) << c.name;
        EXPECT_EQ(window.Top, -7) << c.name;
    }
}

// Starts from a layout with am/pm turned on, so the test checks that applying with it off moves
// the elements back.
TEST(Form2Apply, TurningAmPmOffPutsTheTimeRowBack) {
    Settings settings{"normal", "off", "on", "on"};
    MainWindow window;
    LayoutNormal(window);
    ApplyAmPmOption(window, "on");
    Form2 dialog(settings);
    // Index 2 is the am/pm box.
    dialog.Check1[2] = 0;
    dialog.ApplySettings(settings, window);
    EXPECT_EQ(window.elements[Element::HourTens].left, 60);
    EXPECT_EQ(window.elements[Element::SecondsDial].left, 1920);
    EXPECT_FLOAT_EQ(window.elements[Element::PmMark].left, 12482.64f);
}

// Form_MouseMove takes the visibility as an argument. A move before any press, a move while hidden
// and a move after release all leave the dialog. Pressed at 30,40 and moved to 80,90, it goes 50
// on each axis: 1000 to 1050, 2000 to 2050.
TEST(Form2Drag, FollowsThePointerOnlyWhileVisibleAndPressed) {
    Form2 dialog(Settings{});
    dialog.Left = 1000;
    dialog.Top = 2000;
    DragValues drag;
    dialog.Form_MouseMove(drag, true, 50, 50);
    EXPECT_EQ(dialog.Left, 1000);
    dialog.Form_MouseDown(drag, 30, 40);
    dialog.Form_MouseMove(drag, false, 80, 90);
    EXPECT_EQ(dialog.Left, 1000) << "a hidden dialog does not move";
    dialog.Form_MouseMove(drag, true, 80, 90);
    EXPECT_EQ(dialog.Left, 1050);
    EXPECT_EQ(dialog.Top, 2050);
    dialog.Form_MouseUp(drag);
    dialog.Form_MouseMove(drag, true, 500, 500);
    EXPECT_EQ(dialog.Left, 1050);
}

}  // namespace
}  // namespace orvalen

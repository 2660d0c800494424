/*
 * Tests SettingsForm, which holds the chosen style and a box per option. Loading reads Settings.
 * ApplySettings writes the choices back and lays out a MainWindowModel anew. Dragging moves the
 * dialog in twips but only by whole pixels.
 */
#include "dialog/settings_form.h"

#include <gtest/gtest.h>

#include "layout/options.h"
#include "layout/styles.h"

namespace orvalen {
namespace {

using Boxes = std::array<bool, OptionCount>;

// Only exact lowercase words select. "Mini", "ON", "On", "yes" and empty words give the normal
// style with all boxes clear, while default Settings check only the dial box.
TEST(SettingsFormLoad, ShowsTheSettingsWithExactWordsOnly) {
    struct LoadCase {
        Settings settings;
        Style style;
        Boxes checks;
    };
    const LoadCase cases[] = {
        {{}, Style::Normal, {0, 1, 0}},
        {{"mini", "on", "off", "on"}, Style::Mini, {1, 0, 1}},
        {{"emblem", "off", "on", "off"}, Style::Emblem, {0, 1, 0}},
        {{"Mini", "ON", "On", "yes"}, Style::Normal, {0, 0, 0}},
        {{"", "", "", ""}, Style::Normal, {0, 0, 0}},
    };
    for (const LoadCase& c : cases) {
        const SettingsForm dialog(c.settings);
        EXPECT_EQ(dialog.chosen.style, c.style) << c.settings.DisplayMode;
        EXPECT_EQ(dialog.chosen.options, c.checks) << c.settings.DisplayMode;
    }
}

// One apply case: the style and boxes chosen, the settings before and the ones expected after, and
// the window's expected height in pixels.
struct ApplyCase {
    const char* name;
    Style style;
    Boxes checks;
    Settings before;
    Settings after;
    int heightPixels;
};

// An unchecked banner box keeps the stored word ("ON", ""), while dial and am/pm are written as
// "on" or "off". A banner adds 29 pixels, so normal goes from 386 to 415. Am/pm changes no height:
// mini stays 104 with it on.
const ApplyCase ApplyCases[] = {
    {"unchanged defaults", Style::Normal, {0, 1, 0}, {}, {"normal", "off", "on", "off"}, 386},
    {"smart style stores mini", Style::Mini, {0, 1, 0}, {}, {"mini", "off", "on", "off"}, 104},
    {"emblem style", Style::Emblem, {0, 1, 0}, {}, {"emblem", "off", "on", "off"}, 285},
    {"all boxes off", Style::Normal, {0, 0, 0}, {"normal", "on", "on", "on"}, {"normal", "off", "off", "off"}, 386},
    {"all boxes on", Style::Normal, {1, 1, 1}, {}, {"normal", "on", "on", "on"}, 415},
    {"odd banner word kept",
     Style::Normal,
     {0, 1, 0},
     {"normal", "ON", "on", "off"},
     {"normal", "ON", "on", "off"},
     386},
    {"odd banner word checked",
     Style::Normal,
     {1, 1, 0},
     {"normal", "ON", "on", "off"},
     {"normal", "on", "on", "off"},
     415},
    {"odd dial word unchecked",
     Style::Normal,
     {0, 0, 0},
     {"Mini", "off", "On", "x"},
     {"normal", "off", "off", "off"},
     386},
    {"empty banner word kept", Style::Mini, {0, 1, 1}, {"mini", "", "on", "off"}, {"mini", "", "on", "on"}, 104},
};

TEST(SettingsFormApply, StoresTheChoicesAndLaysTheClockOutAnew) {
    for (const ApplyCase& c : ApplyCases) {
        Settings settings = c.before;
        SettingsForm dialog(settings);
        // chosen takes the style and the boxes together, replacing what loading set.
        dialog.chosen = {c.style, c.checks};
        MainWindowModel window;
        LayoutNormal(window);
        // Odd positions show that applying keeps the window where it is.
        window.LeftTwips = 321;
        window.TopTwips = -7;
        dialog.ApplySettings(settings, window);

        EXPECT_EQ(settings.DisplayMode, c.after.DisplayMode) << c.name;
        EXPECT_EQ(settings.BannerOption, c.after.BannerOption) << c.name;
        EXPECT_EQ(settings.DialOption, c.after.DialOption) << c.name;
        EXPECT_EQ(settings.AmPmOption, c.after.AmPmOption) << c.name;
        EXPECT_EQ(window.HeightPixels(), c.heightPixels) << c.name;
        // At 15 twips a pixel, 104 pixels are 1560 twips.
        EXPECT_EQ(window.CollapsedHeight, c.heightPixels * 15) << c.name;
        EXPECT_EQ(window.elements[Element::Banner].visible, c.checks[0]) << c.name;
        EXPECT_EQ(window.elements[Element::SecondsDial].visible, c.checks[1]) << c.name;
        // The AM mark sits at 0 with am/pm on, and at 12482.64 twips with it off.
        EXPECT_EQ(window.elements[Element::AmMark].leftTwips, c.checks[2] ? 0.0f : 12482.64f) << c.name;
        EXPECT_EQ(window.LeftTwips, 321) << c.name;
        EXPECT_EQ(window.TopTwips, -7) << c.name;
    }
}

// The layout starts with am/pm on, so applying with the box off must move the hour tens, the
// seconds dial and the PM mark back.
TEST(SettingsFormApply, TurningAmPmOffPutsTheTimeRowBack) {
    Settings settings{"normal", "off", "on", "on"};
    MainWindowModel window;
    LayoutNormal(window);
    ApplyAmPmOption(window, true);
    SettingsForm dialog(settings);
    // The boxes can also be indexed by Option.
    dialog.chosen[Option::AmPm] = false;
    dialog.ApplySettings(settings, window);
    EXPECT_EQ(window.elements[Element::HourTens].leftTwips, 60);
    EXPECT_EQ(window.elements[Element::SecondsDial].leftTwips, 1920);
    EXPECT_FLOAT_EQ(window.elements[Element::PmMark].leftTwips, 12482.64f);
}

TEST(SettingsFormDrag, FollowsThePointerOnlyWhileVisibleAndPressed) {
    SettingsForm dialog(Settings{});
    dialog.LeftTwips = 1000;
    dialog.TopTwips = 2000;
    DragValues drag;
    // Unlike Form2, visibility is read from the dialog's Visible field.
    dialog.Visible = true;
    // Before any press, a move changes nothing.
    dialog.MouseMove(drag, 50, 50);
    EXPECT_EQ(dialog.LeftTwips, 1000);
    dialog.MouseDown(drag, 30, 40);
    dialog.Visible = false;
    dialog.MouseMove(drag, 80, 90);
    EXPECT_EQ(dialog.LeftTwips, 1000) << "a hidden dialog does not move";
    dialog.Visible = true;
    // 50 twips of travel are 3.33 pixels: the dialog goes 3 pixels on from
    // the pixels it stood at (66.67 and 133.33 showed at 67 and 133).
    dialog.MouseMove(drag, 80, 90);
    EXPECT_EQ(dialog.LeftTwips, 70 * 15);
    // Unsnapped the top would be 2050; 136 * 15 = 2040 keeps it on a whole pixel.
    EXPECT_EQ(dialog.TopTwips, 136 * 15);
    dialog.MouseUp(drag);
    // After release, moves leave the dialog where it was.
    dialog.MouseMove(drag, 500, 500);
    EXPECT_EQ(dialog.LeftTwips, 70 * 15);
}

}  // namespace
}  // namespace orvalen

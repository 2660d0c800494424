/*
 * Tests where the settings dialog opens for a given clock rectangle. It opens just below the
 * clock, then is moved only as far as needed to lie within the available area of one chosen
 * screen.
 */
#include "dialog/dialog_opening.h"

#include <gtest/gtest.h>

namespace orvalen {
namespace {

// The clock's 283 x 386 face and the dialog's 295 x 171.
constexpr int Width = 295;
constexpr int Height = 171;

// The full and available rectangles are the same, as for a screen with no panels.
Screen Plain(int left, int top, int width, int height) {
    return {{left, top, width, height}, {left, top, width, height}};
}

TEST(DialogOpensAt, BelowTheClockAndOnlyAsFarOntoItsScreenAsNeeded) {
    const Screen laptop = Plain(0, 0, 1280, 800);
    const Screen right = Plain(1280, 0, 1920, 1080);
    // A screen whose top 32 and bottom 48 rows belong to panels.
    const Screen paneled{{0, 0, 1280, 800}, {0, 32, 1280, 720}};
    struct Case {
        const char* name;
        PixelRect clock;
        Screens screens;
        PixelPoint expected;
    };
    // Worked cases: 236+386=622 gives the top below the clock. 500+386=886 passes 800, so the top
    // is 800-171=629. The panels end the available area at 32+720=752. A clock at 1200..1483
    // covers 80 pixels of the laptop and 203 of the right screen, so the right screen wins and
    // left becomes 1280. With no screen showing the clock, the first listed is used.
    const Case cases[] = {
        {"room below", {353, 236, 283, 386}, {laptop}, {353, 622}},
        {"too low: pushed up to the screen's bottom", {353, 500, 283, 386}, {laptop}, {353, 800 - Height}},
        {"too far right: pushed left", {1100, 100, 283, 386}, {laptop}, {1280 - Width, 486}},
        {"partly beyond the left edge", {-100, 100, 283, 386}, {laptop}, {0, 486}},
        {"above the top edge", {100, -500, 283, 386}, {laptop}, {100, 0}},
        {"onto the available area, not under a panel", {353, 500, 283, 386}, {paneled}, {353, 752 - Height}},
        {"the screen that shows most of the clock", {1200, 100, 283, 386}, {laptop, right}, {1280, 486}},
        {"the primary when none shows it",
         {5000, 5000, 283, 386},
         {right, laptop},
         {1280 + 1920 - Width, 1080 - Height}},
        {"no screens known: just below", {5000, 5000, 283, 386}, {}, {5000, 5386}},
        {"a screen smaller than the dialog keeps its corner on it", {0, 0, 283, 90}, {Plain(0, 0, 200, 100)}, {0, 0}},
    };
    // The case name labels each failure.
    for (const Case& c : cases) EXPECT_EQ(DialogOpensAt(c.clock, Width, Height, c.screens), c.expected) << c.name;
}

}  // namespace
}  // namespace orvalen

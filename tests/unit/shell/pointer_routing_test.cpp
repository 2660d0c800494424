/*
 * Checks how a point on the desktop becomes the element that takes it and a point in that
 * element's twips, both read from the main window's model, and how PointerCapture keeps the
 * pressed target from a press until the last button is let go. IsClick is read after that last
 * Release.
 */
#include "shell/pointer_routing.h"

#include <gtest/gtest.h>

#include "layout/styles.h"

namespace orvalen {
namespace {

class PointerRouting : public ::testing::Test {
protected:
    PointerRouting() { LayoutNormal(window); }  // 283 x 386 at 353, 236

    // At is fixed to the design corner 353, 236 and not read from the model, so moving the model
    // later leaves points made by At where they were, as the last check of the twips test needs.
    DesktopPoint At(double x, double y) const { return {353 + x, 236 + y}; }

    MainWindowModel window;
};

TEST_F(PointerRouting, APointGoesToTheTopmostVisibleElementUnderIt) {
    struct Case {
        const char* name;
        DesktopPoint point;
        PointerTarget expected;
    };
    const Case cases[] = {
        {"the title bar", At(100, 10), Element::TitleBar},
        {"the shield", At(140, 150), Element::Emblem},
        {"an hour digit over the panel", At(10, 330), Element::HourTens},
        {"the panel below the shield", At(2, 312), Element::BottomPanel},
        {"a weekday label", At(10, 370), Element::Sunday},
        {"the first column and row", At(0, 0), Element::TitleBar},
        {"just left of the window's elements", At(-1, 10), std::nullopt},
        {"a fraction rounds to the nearest pixel", At(-0.4, 10), Element::TitleBar},
    };
    // At(-0.4, 10) rounds to column 0 and lands on the title bar, while At(-1, 10) stays a whole
    // pixel outside and finds nothing.
    for (const Case& c : cases) EXPECT_EQ(TargetAt(window, c.point), c.expected) << c.name;

    window.elements.SetVisible(Element::Emblem, false);
    EXPECT_NE(TargetAt(window, At(140, 150)), PointerTarget{Element::Emblem}) << "a hidden element takes nothing";
}

TEST_F(PointerRouting, ThePointInTwipsIsRelativeToTheControlFromTheModelsPlace) {
    // Fifteen twips to the pixel: 10 px is 150 twips, so the emblem starts at the window's left;
    // 30.5 px is 457.5 twips, kept unrounded, less the emblem's top at 420.
    const ControlPoint onEmblem = PointIn(window, Element::Emblem, At(10, 30.5));
    EXPECT_EQ(onEmblem.target, PointerTarget{Element::Emblem});
    EXPECT_EQ(onEmblem.x, 150);
    EXPECT_EQ(onEmblem.y, 457.5f - 420);
    const ControlPoint onWindow = PointIn(window, std::nullopt, At(-2, 1));
    EXPECT_EQ(onWindow.x, -30);
    EXPECT_EQ(onWindow.y, 15);
    // The window moved under a pointer that stayed put.
    window.LeftTwips += 150;
    // Moving the model 150 twips, ten pixels, takes 150 more off x, since the offset is measured
    // from LeftTwips.
    EXPECT_EQ(PointIn(window, std::nullopt, At(-2, 1)).x, -180);
}

TEST(PointerCapture, MovesAndTheReleaseGoToThePressedControlUntilTheLastButton) {
    PointerCapture capture;
    EXPECT_EQ(capture.Move(Element::Day), PointerTarget{Element::Day}) << "no button held: what is under";
    EXPECT_EQ(capture.Press(Element::Emblem), PointerTarget{Element::Emblem});
    EXPECT_EQ(capture.Move(Element::Day), PointerTarget{Element::Emblem});
    EXPECT_EQ(capture.Press(Element::Day), PointerTarget{Element::Emblem}) << "a second button joins the capture";
    // Release(true) leaves a button held and keeps the capture; only Release(false) ends it, after
    // which Move goes to what is under again.
    EXPECT_EQ(capture.Release(true), PointerTarget{Element::Emblem});
    EXPECT_EQ(capture.Move(std::nullopt), PointerTarget{Element::Emblem}) << "one button still held";
    EXPECT_FALSE(capture.IsClick(Element::Emblem)) << "no click while a button is held";
    EXPECT_EQ(capture.Release(false), PointerTarget{Element::Emblem});
    EXPECT_EQ(capture.Move(Element::Day), PointerTarget{Element::Day});
}

TEST(PointerCapture, AClickIsAReleaseOverThePressedControl) {
    const auto clicks = [](PointerTarget pressed, PointerTarget releasedOver) {
        PointerCapture capture;
        capture.Press(pressed);
        capture.Release(false);
        return capture.IsClick(releasedOver);
    };
    EXPECT_TRUE(clicks(Element::RevealStrip, Element::RevealStrip));
    EXPECT_FALSE(clicks(Element::RevealStrip, Element::Emblem)) << "released off the strip";
    EXPECT_FALSE(clicks(Element::Emblem, Element::RevealStrip)) << "pressed elsewhere, released on the strip";
    EXPECT_TRUE(clicks(std::nullopt, std::nullopt)) << "the bare window";
}

TEST(PointerCapture, APressHandedToTheWindowSystemEndsTheCapture) {
    PointerCapture capture;
    capture.Press(Element::Emblem);
    capture.HandOver();
    EXPECT_EQ(capture.Move(Element::Day), PointerTarget{Element::Day});
    EXPECT_EQ(capture.Press(Element::Day), PointerTarget{Element::Day});
}

}  // namespace
}  // namespace orvalen

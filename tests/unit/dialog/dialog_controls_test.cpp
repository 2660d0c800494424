/*
 * Tests the table of dialog controls both ways. Each control maps to its style or option and back
 * again. A point in the client area finds the control whose hot spot holds it.
 */
#include "dialog/dialog_controls.h"

#include <gtest/gtest.h>

namespace orvalen {
namespace {

// Both platforms report a control by its place in this table, and the core
// turns it into what it chooses.
TEST(DialogControls, EachControlChoosesItsStyleOrOptionInTabOrder) {
    // A control with neither a style nor an option, as Ok, expects nullopt from both lookups.
    const struct {
        DialogControl control;
        std::optional<Style> style;
        std::optional<Option> option;
    } cases[] = {
        {DialogControl::NormalStyle, Style::Normal, std::nullopt},
        {DialogControl::MiniStyle, Style::Mini, std::nullopt},
        {DialogControl::EmblemStyle, Style::Emblem, std::nullopt},
        {DialogControl::BannerBox, std::nullopt, Option::Banner},
        {DialogControl::DialBox, std::nullopt, Option::Dial},
        {DialogControl::AmPmBox, std::nullopt, Option::AmPm},
        {DialogControl::Ok, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // The control's form name labels any failed expectation.
        EXPECT_EQ(StyleOf(c.control), c.style) << Definition(c.control).formName;
        EXPECT_EQ(OptionOf(c.control), c.option) << Definition(c.control).formName;
        // The reverse lookups are checked only where a style or option exists, and must give back
        // the very control it came from.
        if (c.style) {
            EXPECT_EQ(StyleButton(*c.style), c.control);
        }
        if (c.option) {
            EXPECT_EQ(OptionBox(*c.option), c.control);
        }
    }
}

// OK's hot spot is 254,128 35x27 pixels of the client area.
TEST(DialogControls, APointOfTheClientAreaFindsTheControlUnderIt) {
    // OK's edge pixels: 254,128 and 288,154 are the first and last inside, as 254+35-1=288 and
    // 128+27-1=154. 253,128, 289,140 and 270,155 lie one pixel outside the left, right and bottom
    // edges.
    const struct {
        PixelPoint point;
        std::optional<DialogControl> control;
    } cases[] = {
        {{254, 128}, DialogControl::Ok},     {{288, 154}, DialogControl::Ok}, {{253, 128}, std::nullopt},
        {{289, 140}, std::nullopt},          {{270, 155}, std::nullopt},      {{20, 67}, DialogControl::NormalStyle},
        {{170, 90}, DialogControl::DialBox}, {{100, 100}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ControlAt(c.point), c.control) << c.point.x << "," << c.point.y;
}

}  // namespace
}  // namespace orvalen

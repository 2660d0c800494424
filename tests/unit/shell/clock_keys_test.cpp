/*
 * Checks OpensSettings over a table of presses: the Menu key opens the settings with any
 * modifiers, while F10 opens them only with Shift and no other modifier. The fields after the key
 * are shift, control and alt, the order the failure message prints.
 */
#include "shell/clock_keys.h"

#include <gtest/gtest.h>

namespace orvalen {
namespace {

// The keys desktop programs open a window's menu with.
TEST(ClockKeys, TheMenuKeyAndShiftF10OpenTheSettings) {
    const struct {
        KeyPress press;
        bool opens;
    } cases[] = {
        {{Key::Menu}, true},         {{Key::Menu, true, true, true}, true}, {{Key::F10, true}, true},
        {{Key::F10}, false},         {{Key::F10, true, true}, false},       {{Key::F10, true, false, true}, false},
        {{Key::Other, true}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpensSettings(c.press), c.opens)
            << static_cast<int>(c.press.key) << c.press.shift << c.press.control << c.press.alt;
}

}  // namespace
}  // namespace orvalen

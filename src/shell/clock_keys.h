#pragma once

// The keys the clock window answers. It has no menu, so the keys desktop
// programs open a window's menu with open its settings instead.

#include <cstdint>

namespace orvalen {

enum class Key : std::uint8_t { Menu, F10, Other };

struct KeyPress {
    Key key = Key::Other;
    bool shift = false;
    bool control = false;
    bool alt = false;
};

// The Menu key, with any modifier, and Shift+F10 alone.
bool OpensSettings(const KeyPress& press);

}  // namespace orvalen

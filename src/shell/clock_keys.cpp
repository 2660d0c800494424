/*
 * Decides which key presses open the clock's settings.
 */
#include "shell/clock_keys.h"

namespace orvalen {

bool OpensSettings(const KeyPress& press) {
    if (press.key == Key::Menu) return true;
    return press.key == Key::F10 && press.shift && !press.control && !press.alt;
}

}  // namespace orvalen

/*
 * Finds where the settings dialog's top-left corner goes: just below the clock, then pulled onto a
 * screen.
 */
#include "dialog/dialog_opening.h"

namespace orvalen {

// Example: a 300×200 dialog below a clock whose bottom is at 1000, on a screen available to 1040,
// moves up to 840.
PixelPoint DialogOpensAt(const PixelRect& clock, int width, int height, const Screens& screens) {
    const PixelRect below{clock.left, clock.Bottom(), width, height};
    const Screen* screen = ScreenShowingMost(clock, screens);
    return screen ? KeptWithin(below, screen->available) : below.TopLeft();
}

}  // namespace orvalen

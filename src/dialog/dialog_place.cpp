/*
 * Finds the settings dialog's top-left corner by clamping the point below the clock's bottom-left
 * corner into the available area of the screen that shows most of the clock.
 */
#include "dialog/dialog_place.h"

#include <algorithm>

namespace orvalen {
namespace {

// The upper bound never falls below areaStart, so a length wider than the area puts the position
// at areaStart.
int Onto(int position, int length, int areaStart, int areaEnd) {
    return std::clamp(position, areaStart, std::max(areaStart, areaEnd - length));
}

}  // namespace

PixelPoint DialogPlace(const PixelRect& clock, int width, int height, const Screens& screens) {
    PixelPoint corner{clock.left, clock.Bottom()};
    // With no screens at all the corner stays below the clock, unmoved.
    if (const Screen* screen = ScreenShowingMost(clock, screens)) {
        const PixelRect& area = screen->available;
        corner.x = Onto(corner.x, width, area.left, area.Right());
        corner.y = Onto(corner.y, height, area.top, area.Bottom());
    }
    return corner;
}

}  // namespace orvalen

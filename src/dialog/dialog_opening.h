#pragma once

// Where the settings dialog opens.

#include "common/pixel_rect.h"

namespace orvalen {

// Below the clock's bottom-left corner, moved only as far as it must to lie
// wholly on the screen that shows most of the clock (the primary screen
// when none shows any of it). A dialog larger than that screen keeps its
// top-left corner on it.
PixelPoint DialogOpensAt(const PixelRect& clock, int width, int height, const Screens& screens);

}  // namespace orvalen

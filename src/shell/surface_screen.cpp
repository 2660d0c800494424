/*
 * Settles a window on the output that holds its top-left corner, or else on the one showing most
 * of it.
 */
#include "shell/surface_screen.h"

#include <algorithm>

namespace orvalen {

void SurfaceScreen::Settle(const PixelRect& window, const Screens& screens) {
    // The first screen in order whose geometry holds the corner wins where outputs overlap.
    const auto holding = std::find_if(screens.begin(), screens.end(),
                                      [&](const Screen& screen) { return screen.geometry.Contains(window.TopLeft()); });
    const Screen* screen = holding != screens.end() ? &*holding : ScreenShowingMost(window, screens);
    // When no screen is found, the stored area is cleared rather than left at the previous output.
    area_ = screen ? std::optional(screen->geometry) : std::nullopt;
}

}  // namespace orvalen

#pragma once

// The output a window belongs to where the window system draws a window on
// one output only (a layer surface, clipped to its output's edges). It goes
// with the output that holds its top-left corner; with a corner beyond
// every output, with the one that shows most of it. It changes output only
// when a drag ends and when the outputs change: in the middle of a drag it
// stays on the one it left, clipped there, so that the drag goes on.
// Only the Qt platform's layer path uses it.

#include <optional>

#include "common/pixel_rect.h"

namespace orvalen {

class SurfaceScreen final {
public:
    // Settles the window, where it stands now, on its output.
    void Settle(const PixelRect& window, const Screens& screens);

    // The whole area of the output; none before the first settling, or
    // where the window system names no screen.
    const std::optional<PixelRect>& Area() const { return area_; }

private:
    std::optional<PixelRect> area_;
};

}  // namespace orvalen

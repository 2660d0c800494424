#pragma once

// What the screen shows of the main window's surface. The platform draws
// only the rectangles this says changed, and each as Compose says: every
// decision of what to draw is here, the platform only fills and copies.

#include <array>
#include <span>

#include "common/ground.h"
#include "common/pixel_rect.h"
#include "face/surface.h"

namespace orvalen {

class ShownFrame final {
public:
    // As a first full paint shows the surface.
    explicit ShownFrame(const Surface& surface);

    // Takes the surface as it now stands. The window's rectangles whose
    // pixels that changes: where each element whose picture, place or
    // visibility changed stood, and where it stands now; each at most once.
    std::span<const PixelRect> Take(const Surface& now);

    // Draws a rectangle of the window onto a canvas that offers
    // Fill(rect, colour) and Draw(picture, at, clip), in window pixels: the
    // ground, then every picture that meets it, bottom first, clipped to it.
    template <typename Canvas>
    void Compose(Canvas& canvas, const PixelRect& rect) const {
        canvas.Fill(rect, Ground);
        ForEachPictureIn(rect, [&](PictureId id, PixelPoint at) { canvas.Draw(id, at, rect); });
    }

    // The visible pictures that meet rect, bottom of the stacking order
    // first, each with the window pixel its top-left corner stands at.
    template <typename Copy>
    void ForEachPictureIn(const PixelRect& rect, Copy&& copy) const {
        for (const Element e : PaintOrder) {
            const int i = Index(e);
            if (shown_[i].visible && !places_[i].Intersected(rect).IsEmpty())
                copy(shown_[i].picture, places_[i].TopLeft());
        }
    }

private:
    void AddDamage(const PixelRect& rect);

    std::array<ElementState, ElementCount> shown_;
    std::array<PixelRect, ElementCount> places_;  // of shown_, in window pixels
    std::array<PixelRect, 2 * ElementCount> damage_;
    std::size_t damageCount_ = 0;
};

}  // namespace orvalen

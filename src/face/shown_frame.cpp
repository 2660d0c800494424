/*
 * Keeps a copy of each element's state and pixel place as last drawn, starting from a first full
 * paint. Take compares the current surface with that copy, records the old and the new rectangle
 * of every changed element, and updates the copy. The damage list lives in a member array that the
 * next Take overwrites, so the returned span is only good until then.
 */
#include "face/shown_frame.h"

#include <algorithm>

namespace orvalen {

ShownFrame::ShownFrame(const Surface& surface) {
    for (int i = 0; i < ElementCount; ++i) {
        shown_[i] = surface[static_cast<Element>(i)];
        places_[i] = shown_[i].Place();
    }
}

std::span<const PixelRect> ShownFrame::Take(const Surface& now) {
    damageCount_ = 0;
    for (int i = 0; i < ElementCount; ++i) {
        const ElementState& state = now[static_cast<Element>(i)];
        if (state == shown_[i]) continue;
        // The old place needs repainting only if something was drawn there.
        if (shown_[i].visible) AddDamage(places_[i]);
        shown_[i] = state;
        places_[i] = state.Place();
        if (state.visible) AddDamage(places_[i]);
    }
    return {damage_.data(), damageCount_};
}

// A picture changed in place damages one rectangle, not two.
void ShownFrame::AddDamage(const PixelRect& rect) {
    const auto end = damage_.begin() + static_cast<std::ptrdiff_t>(damageCount_);
    // Empty rectangles and exact duplicates are skipped; overlapping rectangles are kept
    // separately. With at most two per element, the array of 2 × ElementCount cannot overflow.
    if (rect.IsEmpty() || std::find(damage_.begin(), end, rect) != end) return;
    damage_[damageCount_++] = rect;
}

}  // namespace orvalen

/*
 * Remembers the last place asked or heard of and a ring of earlier asked top-left corners, so that
 * repeated requests are skipped and stale reports can be recognised.
 */
#include "shell/place_request.h"

#include <algorithm>

namespace orvalen {

std::optional<PlaceRequest::Change> PlaceRequest::Ask(const PixelRect& place) {
    if (last_ == place) return std::nullopt;
    // With no last place, both flags are true, so a first request, or one after Forget, both moves
    // and resizes.
    const Change change{!last_ || last_->TopLeft() != place.TopLeft(),
                        !last_ || last_->width != place.width || last_->height != place.height};
    if (change.moves && asked_) {
        // Only moves record the previous asked corner, in a ring of 64 slots that overwrites the
        // oldest once full.
        earlier_[nextEarlier_] = asked_->TopLeft();
        nextEarlier_ = (nextEarlier_ + 1) % earlier_.size();
    }
    last_ = place;
    asked_ = place;
    return change;
}

bool PlaceRequest::AskedBeforeTheLast(PixelPoint where) const {
    return std::find(earlier_.begin(), earlier_.end(), std::optional(where)) != earlier_.end();
}

void PlaceRequest::Heard(PixelPoint where) {
    // With no last place, a heard position is dropped; only the corner is replaced, and the size
    // stays the one asked.
    if (!last_) return;
    last_->left = where.x;
    last_->top = where.y;
}

}  // namespace orvalen

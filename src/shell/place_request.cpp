#include "shell/place_request.h"

namespace orvalen {

std::optional<PlaceRequest::Change> PlaceRequest::Ask(const PixelRect& place) {
    if (last_ == place) return std::nullopt;
    const Change change{!last_ || last_->TopLeft() != place.TopLeft(),
                        !last_ || last_->width != place.width || last_->height != place.height};
    last_ = place;
    asked_ = place;
    return change;
}

void PlaceRequest::Heard(PixelPoint where) {
    if (!last_) return;
    last_->left = where.x;
    last_->top = where.y;
}

}  // namespace orvalen

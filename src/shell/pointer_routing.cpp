/*
 * Routes a pointer event to the topmost visible element under it and works out the point in twips
 * relative to that element. PointerCapture holds the pressed target while any button is down, so
 * moves and the release go to it, and decides whether a release makes a click.
 */
#include "shell/pointer_routing.h"

#include "common/units.h"

namespace orvalen {

PointerTarget TargetAt(const MainWindowModel& window, DesktopPoint point) {
    const PixelRect place = window.Place();
    // The desktop point is rounded to whole pixels, then made relative to the window's client-area
    // corner.
    const PixelPoint local{NearestPixel(point.x) - place.left, NearestPixel(point.y) - place.top};
    // The paint order is walked in reverse, because the element painted last lies on top and must
    // win.
    for (auto e = PaintOrder.rbegin(); e != PaintOrder.rend(); ++e) {
        const ElementState& state = window.elements[*e];
        if (state.visible && state.Place().Contains(local)) return *e;
    }
    return std::nullopt;
}

ControlPoint PointIn(const MainWindowModel& window, PointerTarget target, DesktopPoint point) {
    // The model's own twip position is the origin here, not the window's reported local position.
    double x = TwipsFrom(point.x, window.LeftTwips);
    double y = TwipsFrom(point.y, window.TopTwips);
    if (target) {
        x -= window.elements[*target].leftTwips;
        y -= window.elements[*target].topTwips;
    }
    return {target, static_cast<float>(x), static_cast<float>(y)};
}

PointerTarget PointerCapture::Press(PointerTarget under) {
    // A press while another button is held keeps the first target.
    if (!capturing_) pressed_ = under;
    capturing_ = true;
    // Every press makes a click possible again, undoing an earlier Lose.
    clickable_ = true;
    return pressed_;
}

PointerTarget PointerCapture::Release(bool buttonsStillHeld) {
    // Capture ends only with the last button; pressed_ is kept so that IsClick can compare the
    // release target with it.
    if (!buttonsStillHeld) capturing_ = false;
    return pressed_;
}

}  // namespace orvalen

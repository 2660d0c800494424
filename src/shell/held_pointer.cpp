#include "shell/held_pointer.h"

#include <cmath>

namespace orvalen {
namespace {

// Positions come in 1/256 of a pixel; a rule fits when it explains the
// change to well under a pixel.
constexpr double Fits = 0.5;

bool Near(SurfacePoint a, double x, double y) { return std::abs(a.x - x) < Fits && std::abs(a.y - y) < Fits; }

}  // namespace

void HeldPointer::Learn(const HeldMotion& motion) {
    if (rule_ != Origin::Unknown || motion.surfaceMoved == PixelPoint{}) return;
    const SurfacePoint& pointer = motion.relativeMotion;
    const bool fromPress = Near(motion.localChange, pointer.x, pointer.y);
    const bool fromNow = Near(motion.localChange, pointer.x - motion.surfaceMoved.x, pointer.y - motion.surfaceMoved.y);
    if (fromPress != fromNow) rule_ = fromPress ? Origin::WherePressed : Origin::WhereStandsNow;
}

DesktopPoint HeldPointer::OnDesktop(SurfacePoint local, bool held, PixelPoint pressedAt, PixelPoint standsAt) const {
    const PixelPoint origin = held && rule_ == Origin::WherePressed ? pressedAt : standsAt;
    return {local.x + origin.x, local.y + origin.y};
}

}  // namespace orvalen

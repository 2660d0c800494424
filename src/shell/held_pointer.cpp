#include "shell/held_pointer.h"

#include <cmath>

namespace orvalen {
namespace {

// Positions come in 1/256 of a pixel; a rule fits when it explains the
// change to well under a pixel.
constexpr double Fits = 0.5;

bool Near(SurfacePoint a, double x, double y) { return std::abs(a.x - x) < Fits && std::abs(a.y - y) < Fits; }

// A motion of the press place's rule counts once it has been seen twice.
constexpr int PressVerdictsNeeded = 2;

}  // namespace

void HeldPointer::Learn(const HeldMotion& motion) {
    if (standsNow_ || !motion.motionKnown || motion.surfaceMoved == PixelPoint{}) return;
    const SurfacePoint& pointer = motion.relativeMotion;
    const bool fromPress = Near(motion.localChange, pointer.x, pointer.y);
    const bool fromNow = Near(motion.localChange, pointer.x - motion.surfaceMoved.x, pointer.y - motion.surfaceMoved.y);
    if (fromPress == fromNow) return;
    if (fromNow) standsNow_ = true;
    else ++pressVerdicts_;
}

HeldPointer::Origin HeldPointer::Rule() const {
    if (standsNow_) return Origin::WhereStandsNow;
    return pressVerdicts_ >= PressVerdictsNeeded ? Origin::WherePressed : Origin::Unknown;
}

DesktopPoint HeldPointer::OnDesktop(SurfacePoint local, bool held, PixelPoint pressedAt, PixelPoint standsAt) const {
    const PixelPoint origin = held && Rule() == Origin::WherePressed ? pressedAt : standsAt;
    return {local.x + origin.x, local.y + origin.y};
}

}  // namespace orvalen

/*
 * Converts between monitors' own pixels and the clock's pixels, with each monitor scaled about its
 * top-left corner. The constructor builds the model screens once, in the same order as the device
 * screens. ScreenOf picks the monitor that a rectangle or point goes by, scored in either
 * coordinate space, and each conversion uses that monitor's origin and scale. Pointer points keep
 * their fractions, while window corners are rounded to whole pixels.
 */
#include "shell/scaled_desktop.h"

#include <tuple>

#include "common/units.h"

namespace orvalen {
namespace {

// Example: origin 1920, scale 1.5, value 2220 gives 1920 plus 300 divided by 1.5, which is 2120.
int Shrunk(int value, int origin, double scale) { return origin + NearestPixel((value - origin) / scale); }

PixelRect Shrunk(const PixelRect& r, PixelPoint origin, double scale) {
    const PixelPoint topLeft = FromScreenPixels(r.TopLeft(), origin, scale);
    // Both corners are converted and the size is taken between them, rather than the width being
    // scaled on its own.
    const PixelPoint bottomRight = FromScreenPixels({r.Right(), r.Bottom()}, origin, scale);
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

// How far the point is from the rectangle, squared; 0 inside it.
long long DistanceSquared(const PixelRect& r, PixelPoint p) {
    // Right() and Bottom() lie outside the rectangle: for left 0 and width 100, x 100 gives dx 1.
    const long long dx = p.x < r.left ? r.left - p.x : p.x >= r.Right() ? p.x - r.Right() + 1 : 0;
    const long long dy = p.y < r.top ? r.top - p.y : p.y >= r.Bottom() ? p.y - r.Bottom() + 1 : 0;
    return dx * dx + dy * dy;
}

}  // namespace

PixelPoint FromScreenPixels(PixelPoint device, PixelPoint origin, double scale) {
    return {Shrunk(device.x, origin.x, scale), Shrunk(device.y, origin.y, scale)};
}

ScaledDesktop::ScaledDesktop(std::vector<ScaledScreen> screens) : device_(std::move(screens)) {
    for (ScaledScreen& screen : device_) {
        // The negated test also catches NaN, so a zero, negative or NaN scale becomes 1 before
        // anything divides by it.
        if (!(screen.scale > 0)) screen.scale = 1.0;
        const PixelPoint origin = screen.device.geometry.TopLeft();
        // model_ grows in step with device_, so index i names the same monitor in both.
        model_.push_back({Shrunk(screen.device.geometry, origin, screen.scale),
                          Shrunk(screen.device.available, origin, screen.scale)});
    }
}

const ScaledScreen* ScaledDesktop::ScreenOf(const PixelRect& r, bool inModel) const {
    const ScaledScreen* chosen = nullptr;
    // Most area first, then least distance.
    std::tuple<long long, long long> best{-1, 0};
    for (std::size_t i = 0; i < device_.size(); ++i) {
        const PixelRect& geometry = inModel ? model_[i].geometry : device_[i].device.geometry;
        const std::tuple<long long, long long> score{geometry.Intersected(r).Area(),
                                                     -DistanceSquared(geometry, r.TopLeft())};
        if (score > best) {
            best = score;
            chosen = &device_[i];
        }
    }
    return chosen;
}

DesktopPoint ScaledDesktop::ToModel(PixelPoint device) const {
    // A point is taken as a one-pixel rectangle, so the monitor holding it has the larger area.
    const ScaledScreen* screen = ScreenOf({device.x, device.y, 1, 1}, false);
    // With no screens, coordinates pass through unchanged, as at scale 1.
    if (!screen) return {static_cast<double>(device.x), static_cast<double>(device.y)};
    const PixelPoint origin = screen->device.geometry.TopLeft();
    return {origin.x + (device.x - origin.x) / screen->scale, origin.y + (device.y - origin.y) / screen->scale};
}

PixelPoint ScaledDesktop::ToModel(const PixelRect& device) const {
    const ScaledScreen* screen = ScreenOf(device, false);
    if (!screen) return device.TopLeft();
    return FromScreenPixels(device.TopLeft(), screen->device.geometry.TopLeft(), screen->scale);
}

PixelPoint ScaledDesktop::ToDevice(const PixelRect& model) const {
    // The monitor is chosen in the clock's pixels, where the model rectangle lies. Example: origin
    // 0, scale 1.5, model left 200 gives device 300.
    const ScaledScreen* screen = ScreenOf(model, true);
    if (!screen) return model.TopLeft();
    const PixelPoint origin = screen->device.geometry.TopLeft();
    return {origin.x + NearestPixel((model.left - origin.x) * screen->scale),
            origin.y + NearestPixel((model.top - origin.y) * screen->scale)};
}

double ScaledDesktop::ScaleOf(const PixelRect& model) const {
    const ScaledScreen* screen = ScreenOf(model, true);
    return screen ? screen->scale : 1.0;
}

}  // namespace orvalen

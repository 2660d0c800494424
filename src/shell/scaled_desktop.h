#pragma once

// A desktop whose monitors each have a scale of their own, in the monitors'
// own pixels (Windows' desktop for a program aware of each monitor's DPI),
// and the clock's pixels, which are a monitor's at a scale of 1. Each
// monitor keeps its top-left corner where it is and is scaled about it, so
// that a place on a monitor means the same pixel of it whatever the others'
// scales, and a saved place comes back on its monitor. Between monitors of
// unequal scales the clock's desktop has gaps or overlaps: a window goes by
// the monitor that shows most of it, a point by the one it is on; off every
// monitor, by the nearest. Only the Win32 platform uses it: Qt gives each
// screen its scale itself.

#include <vector>

#include "common/pixel_rect.h"
#include "shell/pointer_routing.h"

namespace orvalen {

// A pixel of a monitor of that scale whose top-left corner is origin, in
// the clock's pixels.
PixelPoint FromScreenPixels(PixelPoint device, PixelPoint origin, double scale);

struct ScaledScreen {
    Screen device;       // in the monitor's pixels
    double scale = 1.0;  // monitor pixels per clock pixel
};

class ScaledDesktop final {
public:
    // The primary monitor first. None: one of scale 1 without edges.
    explicit ScaledDesktop(std::vector<ScaledScreen> screens = {});

    // A point of a monitor (the pointer), in the clock's pixels.
    DesktopPoint ToModel(PixelPoint device) const;
    // Where a window that stands at the device rectangle stands in the
    // clock's pixels, and back: the monitor's top-left of a window of the
    // model's rectangle.
    PixelPoint ToModel(const PixelRect& device) const;
    PixelPoint ToDevice(const PixelRect& model) const;
    // The scale of the monitor a window of the model's rectangle goes by.
    double ScaleOf(const PixelRect& model) const;
    // The screens in the clock's pixels, the primary first.
    const Screens& ModelScreens() const { return model_; }

private:
    // The monitor that shows most of the rectangle, the nearest to its
    // top-left where none shows any; the primary of equals.
    const ScaledScreen* ScreenOf(const PixelRect& r, bool inModel) const;

    std::vector<ScaledScreen> device_;
    Screens model_;
};

}  // namespace orvalen

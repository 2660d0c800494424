#pragma once

#include "common/pixel_rect.h"
#include "common/units.h"

namespace orvalen {

// The clock's pixels (the model's, as on a screen of 96 dots per inch) and
// the monitor's: at a scale above 1, the pictures drawn at twice their size.
struct DeviceScale {
    double factor = 1;

    static DeviceScale ForDpi(unsigned dpi) { return {dpi > 0 ? dpi / 96.0 : 1.0}; }

    int Density() const { return factor > 1 ? 2 : 1; }
    int ToDevice(double pixels) const { return NearestPixel(pixels * factor); }
    double ToModel(int devicePixels) const { return devicePixels / factor; }
    PixelRect ToDevice(const PixelRect& r) const {
        const int left = ToDevice(r.left);
        const int top = ToDevice(r.top);
        return {left, top, ToDevice(r.Right()) - left, ToDevice(r.Bottom()) - top};
    }
    PixelRect ToModel(const PixelRect& r) const {
        const int left = NearestPixel(ToModel(r.left));
        const int top = NearestPixel(ToModel(r.top));
        return {left, top, NearestPixel(ToModel(r.Right())) - left, NearestPixel(ToModel(r.Bottom())) - top};
    }
};

}  // namespace orvalen

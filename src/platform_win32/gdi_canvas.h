#pragma once

#include "platform_win32/windows_api.h"

#include "common/ground.h"
#include "platform_win32/device_scale.h"
#include "platform_win32/picture_set.h"

namespace orvalen {

// A canvas of the core's drawing (ShownFrame::Compose, ComposeDialog) over
// a device context at a monitor's scale: the core's pixels in, the
// monitor's out, the pictures of the scale's density.
class GdiCanvas final {
public:
    GdiCanvas(HDC target, const PictureSet& pictures, DeviceScale scale)
        : target_(target), pictures_(pictures), scale_(scale) {}

    void Fill(const PixelRect& rect, Colour colour) {
        const PixelRect device = scale_.ToDevice(rect);
        const RECT area{device.left, device.top, device.Right(), device.Bottom()};
        SetDCBrushColor(target_, ColourRef(colour));
        FillRect(target_, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
    // Clipping is the caller's, set on the device context.
    void Draw(PictureId id, PixelPoint at, const PixelRect&) {
        const PixelSize size = PictureSize(id);
        pictures_.Draw(target_, id, scale_.Density(), scale_.ToDevice(PixelRect{at.x, at.y, size.width, size.height}));
    }

    static COLORREF ColourRef(Colour colour) { return RGB(colour.red, colour.green, colour.blue); }

private:
    HDC target_;
    const PictureSet& pictures_;
    DeviceScale scale_;
};

}  // namespace orvalen

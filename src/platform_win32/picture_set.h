#pragma once

#include "platform_win32/windows_api.h"
#include <wincodec.h>

#include <array>
#include <string>
#include <vector>

#include "common/pixel_rect.h"
#include "face/pictures.h"

namespace orvalen {

// A top-down bitmap of 32-bit pixels, as the pictures and the clock's canvas
// are kept; bits receives its pixels. Null when Windows cannot make it.
HBITMAP MakeBitmap(int width, int height, void** bits);

// Every picture of the catalogue at both densities (2: drawn at twice its
// size, for monitors of a scale above 1), kept in the program as a PNG
// resource, checked at start from its header and decoded by Windows'
// imaging component on first use into a bitmap of its own: the first frame
// needs only the few pictures it shows.
class PictureSet final {
public:
    // Throws std::runtime_error naming the first picture that is missing or
    // not of its catalogue size.
    PictureSet();
    PictureSet(const PictureSet&) = delete;
    PictureSet& operator=(const PictureSet&) = delete;
    ~PictureSet();

    // Copies the picture of the density into target at place (device
    // pixels), scaled when place is not the picture's own size.
    void Draw(HDC target, PictureId id, int density, const PixelRect& place) const;

private:
    struct Decoded {
        HBITMAP bitmap = nullptr;
        int width = 0;
        int height = 0;
    };

    const Decoded& Get(PictureId id, int density) const;
    HRESULT MakeDecoder(IWICStream* stream, IWICBitmapDecoder** decoder) const;

    IWICImagingFactory* factory_ = nullptr;
    // The PNG decoder's class, asked for once; none where Windows has no
    // such class, and the factory finds the decoder by the data instead.
    IClassFactory* pngDecoders_ = nullptr;
    HDC source_;
    // At 1x, then at 2x.
    mutable std::array<std::vector<Decoded>, 2> decoded_;
};

}  // namespace orvalen

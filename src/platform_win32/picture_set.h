#pragma once

#include "platform_win32/windows_api.h"
#include <wincodec.h>

#include <string>
#include <vector>

#include "common/pixel_rect.h"
#include "face/pictures.h"

namespace orvalen {

// Every picture of the catalogue, kept in the program as a PNG resource,
// checked at start from its header and decoded by Windows' imaging
// component on first use into a bitmap of its own: the first frame needs
// only the few pictures it shows.
class PictureSet final {
public:
    // The set drawn for the density: 2, the pictures drawn at twice their
    // size. Throws std::runtime_error naming the first picture that is
    // missing or not of its catalogue size.
    explicit PictureSet(int density);
    PictureSet(const PictureSet&) = delete;
    PictureSet& operator=(const PictureSet&) = delete;
    ~PictureSet();

    int density() const { return density_; }

    // Copies the picture into target at place (device pixels), scaled when
    // place is not the picture's own size.
    void Draw(HDC target, PictureId id, const PixelRect& place) const;

private:
    struct Decoded {
        HBITMAP bitmap = nullptr;
        int width = 0;
        int height = 0;
    };

    const Decoded& Get(PictureId id) const;
    std::string Named(PictureId id) const;

    int density_;
    IWICImagingFactory* factory_ = nullptr;
    HDC source_;
    mutable std::vector<Decoded> decoded_;
};

}  // namespace orvalen

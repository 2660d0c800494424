/*
 * Keeps the program's PNG resources, checks each one's size from its header when the set is made,
 * and decodes each through Windows' imaging component on its first Draw. The result is a top-down
 * 32-bit bitmap, cached per picture and density until the set is destroyed. Draw selects that
 * bitmap into a memory device context and copies or stretches it to the target. A picture that
 * fails to decode ends the program.
 */
#include "platform_win32/picture_set.h"

#include <array>
#include <optional>
#include <span>
#include <stdexcept>

#include "platform_win32/fatal_error.h"
#include "system/windows_text.h"

namespace orvalen {
namespace {

// An RCDATA resource of the program's module, by name. An empty span when it is absent or cannot
// be loaded, which HeaderSize then takes for no PNG.
std::span<const unsigned char> Resource(const std::string& name) {
    const HRSRC found = FindResourceW(nullptr, Widen(name).c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (!found) return {};
    const HGLOBAL loaded = LoadResource(nullptr, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return {static_cast<const unsigned char*>(bytes), SizeofResource(nullptr, found)};
}

// A PNG's width and height, from its header; none where it is no PNG.
std::optional<PixelSize> HeaderSize(std::span<const unsigned char> png) {
    constexpr std::array<unsigned char, 8> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The signature, then the first chunk's length and type; width at byte 16 and height at byte
    // 20, big-endian, so 24 bytes hold both. Example: 00 00 00 40 at byte 16 gives a width of 64.
    constexpr std::size_t HeaderEnd = 24;
    if (png.size() < HeaderEnd || !std::equal(Signature.begin(), Signature.end(), png.begin())) return std::nullopt;
    const auto number = [&](std::size_t at) {
        return static_cast<int>(png[at] << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3]);
    };
    return PixelSize{number(16), number(20)};
}

// Releases on scope exit, so a failure anywhere in Get's chain of steps still releases every
// object made before it.
template <typename Interface>
struct Released {
    Interface* p = nullptr;
    ~Released() {
        if (p) p->Release();
    }
};

}  // namespace

HBITMAP MakeBitmap(int width, int height, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height makes the bitmap top-down; at 32 bits a row is width * 4 bytes with no
    // padding, the stride that Get gives CopyPixels.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

PictureSet::PictureSet() : source_(CreateCompatibleDC(nullptr)) {
    for (int density = 1; density <= 2; ++density) {
        // Density 1 and 2 use slots 0 and 1; each table is sized to the catalogue before its
        // pictures are checked.
        decoded_[density - 1].resize(PictureCount);
        CheckPictures(density, [](const std::string& path) { return HeaderSize(Resource(path)); });
    }
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory_))))
        throw std::runtime_error("Windows' imaging component is missing: the pictures cannot be shown.");
    if (FAILED(CoGetClassObject(CLSID_WICPngDecoder, CLSCTX_INPROC_SERVER, nullptr, IID_PPV_ARGS(&pngDecoders_))))
        pngDecoders_ = nullptr;
}

PictureSet::~PictureSet() {
    for (const std::vector<Decoded>& density : decoded_)
        for (const Decoded& picture : density)
            if (picture.bitmap) DeleteObject(picture.bitmap);
    DeleteDC(source_);
    if (pngDecoders_) pngDecoders_->Release();
    // The constructor throws when there is no factory, so a set that exists always has one.
    factory_->Release();
}

// Every picture is a PNG. Finding its decoder by the data, as the factory
// does, reads the list of every decoder from the registry for each picture:
// under Wine some twenty round trips to its server, for each new frame of
// the seconds dial in the clock's first minute.
HRESULT PictureSet::MakeDecoder(IWICStream* stream, IWICBitmapDecoder** decoder) const {
    if (!pngDecoders_)
        return factory_->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand, decoder);
    const HRESULT made = pngDecoders_->CreateInstance(nullptr, IID_PPV_ARGS(decoder));
    if (FAILED(made)) return made;
    return (*decoder)->Initialize(stream, WICDecodeMetadataCacheOnDemand);
}

const PictureSet::Decoded& PictureSet::Get(PictureId id, int density) const {
    // A non-null bitmap means the picture was decoded already, so each picture is decoded at most
    // once per density; decoded_ is mutable so that the const Draw can fill it.
    Decoded& picture = decoded_[density - 1][id];
    if (picture.bitmap) return picture;
    const std::string path = PicturePath(id, density);
    const std::span<const unsigned char> png = Resource(path);
    Released<IWICStream> stream;
    Released<IWICBitmapDecoder> decoder;
    Released<IWICBitmapFrameDecode> frame;
    Released<IWICFormatConverter> converter;
    UINT width = 0;
    UINT height = 0;
    void* bits = nullptr;
    // The header was checked at start; only damaged data can fail here.
    const bool decoded =
        SUCCEEDED(factory_->CreateStream(&stream.p)) &&
        SUCCEEDED(stream.p->InitializeFromMemory(const_cast<BYTE*>(png.data()), static_cast<DWORD>(png.size()))) &&
        SUCCEEDED(MakeDecoder(stream.p, &decoder.p)) && SUCCEEDED(decoder.p->GetFrame(0, &frame.p)) &&
        SUCCEEDED(factory_->CreateFormatConverter(&converter.p)) &&
        SUCCEEDED(converter.p->Initialize(frame.p, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                          WICBitmapPaletteTypeCustom)) &&
        SUCCEEDED(converter.p->GetSize(&width, &height));
    // The bitmap is made only after every step succeeded, at the converter's size.
    if (decoded) picture.bitmap = MakeBitmap(static_cast<int>(width), static_cast<int>(height), &bits);
    // Example: a 64 by 32 picture copies rows of 256 bytes into a buffer of 8192.
    if (!picture.bitmap ||
        FAILED(converter.p->CopyPixels(nullptr, width * 4, width * height * 4, static_cast<BYTE*>(bits))))
        ReportFatalError("The picture " + path + " is damaged.");
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    return picture;
}

void PictureSet::Draw(HDC target, PictureId id, int density, const PixelRect& place) const {
    const Decoded& picture = Get(id, density);
    const HGDIOBJ old = SelectObject(source_, picture.bitmap);
    // The picture's own size is copied as it is; any other size is stretched with halftone
    // filtering.
    if (place.width == picture.width && place.height == picture.height) {
        BitBlt(target, place.left, place.top, place.width, place.height, source_, 0, 0, SRCCOPY);
    } else {
        SetStretchBltMode(target, HALFTONE);
        StretchBlt(target, place.left, place.top, place.width, place.height, source_, 0, 0, picture.width,
                   picture.height, SRCCOPY);
    }
    // Restored so that the picture's bitmap is not left selected in source_ between draws.
    SelectObject(source_, old);
}

}  // namespace orvalen

#pragma once

// The arrow of the user's cursor theme (XCURSOR_THEME, XCURSOR_SIZE), shown
// while the pointer is over a surface the program draws itself: the
// compositor leaves the cursor to the client whose surface it enters. The
// cursor library is opened at need, as the client library is.

#include <cstdint>
#include <memory>

struct wl_proxy;

namespace orvalen {

class LayerShell;

class PointerCursor final {
public:
    // None where the cursor library or the theme's arrow is missing.
    static std::unique_ptr<PointerCursor> Load(const LayerShell& shell, int scale);
    ~PointerCursor();
    PointerCursor(const PointerCursor&) = delete;
    PointerCursor& operator=(const PointerCursor&) = delete;

    int Scale() const { return scale_; }
    // Shows it for the pointer that entered with the serial.
    void Show(wl_proxy* pointer, std::uint32_t serial) const;

private:
    PointerCursor(const LayerShell& shell, void* library, int scale)
        : shell_(shell), library_(library), scale_(scale) {}

    const LayerShell& shell_;
    void* library_;
    int scale_;
    void* theme_ = nullptr;
    wl_proxy* surface_ = nullptr;
    std::int32_t hotspotX_ = 0;
    std::int32_t hotspotY_ = 0;
};

}  // namespace orvalen

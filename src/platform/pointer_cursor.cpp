/*
 * Loads the arrow cursor of the user's theme from libwayland-cursor, opened at run time, and puts
 * its first image on a surface of its own. Show later makes that surface the pointer's cursor.
 * Load looks up the library's functions with dlsym, loads the theme at the cursor size times the
 * scale, and commits the image's buffer at that buffer scale. Any failure after the library opens
 * returns null, and the destructor then releases whatever was made so far.
 */
#include "platform/pointer_cursor.h"

#include <dlfcn.h>
#include <wayland-cursor.h>

#include <cstdlib>
#include <string>

#include "platform/layer_shell.h"

namespace orvalen {
namespace {

constexpr int DefaultSize = 24;

// An unset, empty, non-numeric, zero or negative XCURSOR_SIZE all give 24; only a positive number
// is taken.
int CursorSize() {
    const char* size = std::getenv("XCURSOR_SIZE");
    const int value = size ? std::atoi(size) : 0;
    return value > 0 ? value : DefaultSize;
}

template <typename Function>
Function Symbol(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

}  // namespace

std::unique_ptr<PointerCursor> PointerCursor::Load(const LayerShell& shell, int scale) {
    void* library = dlopen("libwayland-cursor.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    // The cursor is made before the symbols are looked up so that every early return below closes
    // the library through its destructor.
    std::unique_ptr<PointerCursor> cursor(new PointerCursor(shell, library, scale));
    const auto load = Symbol<decltype(&wl_cursor_theme_load)>(library, "wl_cursor_theme_load");
    const auto find = Symbol<decltype(&wl_cursor_theme_get_cursor)>(library, "wl_cursor_theme_get_cursor");
    const auto buffer = Symbol<decltype(&wl_cursor_image_get_buffer)>(library, "wl_cursor_image_get_buffer");
    if (!load || !find || !buffer) return nullptr;
    // The theme is loaded in physical pixels: at size 24 and scale 2 it asks for 48-pixel images.
    cursor->theme_ = load(std::getenv("XCURSOR_THEME"), CursorSize() * scale, reinterpret_cast<wl_shm*>(shell.Shm()));
    if (cursor->theme_ == nullptr) return nullptr;
    const wl_cursor* arrow = find(static_cast<wl_cursor_theme*>(cursor->theme_), "left_ptr");
    // A theme without left_ptr is tried for default, and a cursor with no images counts as
    // missing.
    if (arrow == nullptr) arrow = find(static_cast<wl_cursor_theme*>(cursor->theme_), "default");
    if (arrow == nullptr || arrow->image_count == 0) return nullptr;
    const wl_cursor_image* image = arrow->images[0];
    const WaylandLibrary& wayland = shell.Wayland();
    cursor->surface_ = shell.RequestOnQueue(shell.Compositor(), wayland::CreateSurface, {WireNewId()}, wayland.surface,
                                            shell.CompositorVersion());
    // The buffer scale matches the scale the theme was loaded at, so the image shows at the
    // cursor's logical size.
    wayland.Request(cursor->surface_, wayland::SetBufferScale, {WireInt(scale)});
    wayland.Request(cursor->surface_, wayland::Attach,
                    {WireObject(buffer(const_cast<wl_cursor_image*>(image))), WireInt(0), WireInt(0)});
    wayland.Request(cursor->surface_, wayland::DamageBuffer,
                    {WireInt(0), WireInt(0), WireInt(static_cast<std::int32_t>(image->width)),
                     WireInt(static_cast<std::int32_t>(image->height))});
    wayland.Request(cursor->surface_, wayland::Commit, {});
    // The hotspot is given in surface coordinates, so the buffer's is divided by the scale: 10 in
    // a scale-2 image becomes 5, and an odd 11 also becomes 5.
    cursor->hotspotX_ = static_cast<std::int32_t>(image->hotspot_x) / scale;
    cursor->hotspotY_ = static_cast<std::int32_t>(image->hotspot_y) / scale;
    return cursor;
}

PointerCursor::~PointerCursor() {
    if (surface_ != nullptr) shell_.Wayland().Destroy(surface_, wayland::DestroySurface);
    if (theme_ != nullptr) {
        const auto destroy = Symbol<decltype(&wl_cursor_theme_destroy)>(library_, "wl_cursor_theme_destroy");
        if (destroy) destroy(static_cast<wl_cursor_theme*>(theme_));
    }
    // The library is closed last, after wl_cursor_theme_destroy has been looked up in it and
    // called.
    dlclose(library_);
}

void PointerCursor::Show(wl_proxy* pointer, std::uint32_t serial) const {
    shell_.Wayland().Request(pointer, wayland::SetCursor,
                             {WireUint(serial), WireObject(surface_), WireInt(hotspotX_), WireInt(hotspotY_)});
    // Flushed so the request leaves at once rather than waiting on the shell's connection.
    shell_.Flush();
}

}  // namespace orvalen

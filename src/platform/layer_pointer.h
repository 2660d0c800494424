#pragma once

// The pointer as the layer path hears it on its own queue: surface-local
// positions, buttons and the pointer's relative motion, in one order with
// the surfaces' confirmed moves. It turns the last position heard into one
// on the desktop by the compositor's rule for a held button, which it
// learns from the first held motion that shows it (HeldPointer).

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include <wayland-util.h>

#include "shell/held_pointer.h"

struct wl_proxy;

namespace orvalen {

class LayerShell;
class LayerSurface;

class LayerPointer final {
public:
    // Without the relative pointer, the rule is never learnt, and a held
    // pointer is taken relative to where the surface stands.
    LayerPointer(const LayerShell& shell, wl_proxy* seat, std::uint32_t seatVersion, wl_proxy* relativePointers);
    ~LayerPointer();
    LayerPointer(const LayerPointer&) = delete;
    LayerPointer& operator=(const LayerPointer&) = delete;

    void Track(const LayerSurface& surface) { surfaces_.push_back(&surface); }
    void Forget(const LayerSurface& surface);

    // The pointer on the desktop as it was at the time of an event Qt
    // hands the window (its timestamp, in the compositor's milliseconds):
    // this queue may have heard later events already, such as the pointer
    // leaving just after a release. None while it was on no surface of the
    // clock's.
    std::optional<DesktopPoint> OnDesktopAt(std::uint32_t time);

private:
    static void Capabilities(void* data, wl_proxy* seat, std::uint32_t capabilities);
    static void Entered(void* data, wl_proxy*, std::uint32_t, wl_proxy* surface, wl_fixed_t x, wl_fixed_t y);
    static void Left(void* data, wl_proxy*, std::uint32_t, wl_proxy*);
    static void Moved(void* data, wl_proxy*, std::uint32_t, wl_fixed_t x, wl_fixed_t y);
    static void Button(void* data, wl_proxy*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t state);
    static void Frame(void* data, wl_proxy*);
    static void RelativeMotion(void* data, wl_proxy*, std::uint32_t, std::uint32_t, wl_fixed_t dx, wl_fixed_t dy,
                               wl_fixed_t, wl_fixed_t);
    void EndFrame();
    // Where the pointer is now on the desktop, kept with the time.
    void Sight(std::uint32_t time);

    const LayerShell& shell_;
    wl_proxy* relativePointers_;
    bool frames_;
    wl_proxy* pointer_ = nullptr;
    wl_proxy* relative_ = nullptr;
    std::vector<const LayerSurface*> surfaces_;
    const LayerSurface* focus_ = nullptr;
    SurfacePoint local_;
    int held_ = 0;
    PixelPoint pressedAt_;
    HeldPointer rule_;
    // The last frame heard under a held button while the surface had no
    // move on its way, and the pointer's own motion since.
    struct Quiet {
        SurfacePoint local;
        PixelPoint standing;
    };
    std::optional<Quiet> quiet_;
    SurfacePoint motionSinceQuiet_;
    // The last places the pointer was seen at, oldest first.
    struct Sighting {
        std::uint32_t time;
        std::optional<DesktopPoint> point;
    };
    std::deque<Sighting> sightings_;
    std::uint32_t lastTime_ = 0;
};

}  // namespace orvalen

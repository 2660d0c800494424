#pragma once

// The pointer as the layer path hears it on its own queue: surface-local
// positions, buttons and the pointer's relative motion, in one order with
// the surfaces' confirmed moves. It turns the last position heard into one
// on the desktop by the compositor's rule for a held button, which it
// learns from the held motions that show it (HeldPointer). A surface Qt
// draws hears the pointer through Qt, which asks here where on the desktop
// it was; a surface the program draws itself hears it from here, frame by
// frame, every motion the compositor sent: Qt drops a motion whose
// surface-local position equals the last one's, which under KWin's rule is
// a real step of a drag.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <wayland-util.h>

#include "platform/pointer_cursor.h"
#include "shell/held_pointer.h"

struct wl_proxy;

namespace orvalen {

class LayerRole;
class LayerShell;

class LayerPointer final {
public:
    // Without the relative pointer, the rule is never learnt, and a held
    // pointer is taken relative to where the surface stands.
    LayerPointer(const LayerShell& shell, wl_proxy* seat, std::uint32_t seatVersion, wl_proxy* relativePointers);
    ~LayerPointer();
    LayerPointer(const LayerPointer&) = delete;
    LayerPointer& operator=(const LayerPointer&) = delete;

    // What the pointer did on a surface, once its frame ended, with where it
    // then was on the desktop.
    struct Heard {
        enum Kind : std::uint8_t { Entered, Moved, Pressed, Released };
        Kind kind;
        DesktopPoint at;
        std::uint32_t time;    // in the compositor's milliseconds
        std::uint32_t serial;  // of the enter or the button
        bool held;             // whether a button is held after it
    };
    using Hearer = std::function<void(const Heard&)>;

    // A surface's role, and who hears the pointer on it (none: Qt does).
    void Track(const LayerRole& role, Hearer hearer = {});
    void Forget(const LayerRole& role);
    // A role's hearer, called in the event loop after the pointer's frame.
    void Hear(const LayerRole& role, Hearer hearer);
    // The theme's arrow, for the enter of that serial, at the scale.
    void ShowCursor(std::uint32_t serial, int scale);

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
    void Release();
    void EndFrame();
    void Learn();
    void Tell();
    // Where the pointer is now on the desktop, kept with the time.
    void Sight(std::uint32_t time);

    const LayerShell& shell_;
    wl_proxy* relativePointers_;
    bool frames_;
    wl_proxy* pointer_ = nullptr;
    wl_proxy* relative_ = nullptr;
    struct Tracked {
        const LayerRole* role;
        Hearer hearer;
    };
    std::vector<Tracked> surfaces_;
    const LayerRole* focus_ = nullptr;
    // What happened in the frame so far, for a hearer.
    struct Event {
        Heard::Kind kind;
        std::uint32_t time;
        std::uint32_t serial;
        bool held;  // whether a button was held as it came
    };
    std::vector<Event> frame_;
    // Whether the frame moved the pointer, and told its relative motion.
    bool frameMoved_ = false;
    bool frameRelative_ = false;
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
    // A frame since then moved the pointer without telling its relative motion.
    bool motionUnknown_ = false;
    // The last places the pointer was seen at, oldest first.
    struct Sighting {
        std::uint32_t time;
        std::optional<DesktopPoint> point;
    };
    std::deque<Sighting> sightings_;
    std::uint32_t lastTime_ = 0;
    std::unique_ptr<PointerCursor> cursor_;
};

}  // namespace orvalen

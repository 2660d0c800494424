#pragma once

// The parts of the Wayland protocols the layer path speaks: the core
// protocol's requests and events it uses, and the interface tables of the
// layer shell (wlr-layer-shell-unstable-v1, version 4) and of the relative
// pointer (relative-pointer-unstable-v1), written here since no Debian
// package ships code made from them.

#include <wayland-util.h>

#include <cstdint>

struct wl_proxy;

namespace orvalen {

class WaylandLibrary;

namespace wayland {

// Fills the tables' references to the core protocol's interfaces, which
// live in the client library; before any table is used.
void LinkProtocols(const WaylandLibrary& library);

extern const wl_interface LayerShell;
extern const wl_interface LayerSurface;
extern const wl_interface RelativePointerManager;
extern const wl_interface RelativePointer;

// Requests, by their opcodes.
enum DisplayRequest : std::uint32_t { Sync = 0, GetRegistry = 1 };
enum RegistryRequest : std::uint32_t { Bind = 0 };
enum SurfaceRequest : std::uint32_t { Commit = 6 };
enum SeatRequest : std::uint32_t { GetPointer = 0 };
enum PointerRequest : std::uint32_t { ReleasePointer = 1 };
enum LayerShellRequest : std::uint32_t { GetLayerSurface = 0 };
enum LayerSurfaceRequest : std::uint32_t {
    SetSize = 0,
    SetAnchor = 1,
    SetExclusiveZone = 2,
    SetMargin = 3,
    SetKeyboardInteractivity = 4,
    AckConfigure = 6,
    DestroyLayerSurface = 7,
};
enum RelativePointerManagerRequest : std::uint32_t { GetRelativePointer = 1 };
enum RelativePointerRequest : std::uint32_t { DestroyRelativePointer = 0 };

enum Layer : std::uint32_t { BottomLayer = 1, TopLayer = 2 };
enum Anchor : std::uint32_t { AnchorTop = 1, AnchorLeft = 4 };
enum KeyboardInteractivity : std::uint32_t { NoKeyboard = 0, KeyboardOnDemand = 2 };
// The version that brought the keyboard on demand.
inline constexpr std::uint32_t KeyboardOnDemandSince = 4;
inline constexpr std::uint32_t PointerFramesSince = 5;

// Events, as libwayland calls their handlers.
struct RegistryListener {
    void (*global)(void* data, wl_proxy* registry, std::uint32_t name, const char* interface, std::uint32_t version);
    void (*globalRemove)(void* data, wl_proxy* registry, std::uint32_t name);
};
struct CallbackListener {
    void (*done)(void* data, wl_proxy* callback, std::uint32_t value);
};
struct SeatListener {
    void (*capabilities)(void* data, wl_proxy* seat, std::uint32_t capabilities);
    void (*name)(void* data, wl_proxy* seat, const char* name);
};
struct PointerListener {
    void (*enter)(void* data, wl_proxy* pointer, std::uint32_t serial, wl_proxy* surface, wl_fixed_t x, wl_fixed_t y);
    void (*leave)(void* data, wl_proxy* pointer, std::uint32_t serial, wl_proxy* surface);
    void (*motion)(void* data, wl_proxy* pointer, std::uint32_t time, wl_fixed_t x, wl_fixed_t y);
    void (*button)(void* data, wl_proxy* pointer, std::uint32_t serial, std::uint32_t time, std::uint32_t button,
                   std::uint32_t state);
    void (*axis)(void* data, wl_proxy* pointer, std::uint32_t time, std::uint32_t axis, wl_fixed_t value);
    void (*frame)(void* data, wl_proxy* pointer);
    void (*axisSource)(void* data, wl_proxy* pointer, std::uint32_t source);
    void (*axisStop)(void* data, wl_proxy* pointer, std::uint32_t time, std::uint32_t axis);
    void (*axisDiscrete)(void* data, wl_proxy* pointer, std::uint32_t axis, std::int32_t discrete);
};
inline constexpr std::uint32_t PointerCapability = 1;
inline constexpr std::uint32_t ButtonPressed = 1;
struct LayerSurfaceListener {
    void (*configure)(void* data, wl_proxy* surface, std::uint32_t serial, std::uint32_t width, std::uint32_t height);
    void (*closed)(void* data, wl_proxy* surface);
};
struct RelativePointerListener {
    void (*relativeMotion)(void* data, wl_proxy* pointer, std::uint32_t timeHigh, std::uint32_t timeLow, wl_fixed_t dx,
                           wl_fixed_t dy, wl_fixed_t dxUnaccelerated, wl_fixed_t dyUnaccelerated);
};

}  // namespace wayland
}  // namespace orvalen

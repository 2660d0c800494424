#pragma once

// The parts of the Wayland protocols the layer path speaks: the core
// protocol's requests and events it uses, and the interface tables of the
// layer shell (wlr-layer-shell-unstable-v1, version 4), of the relative
// pointer (relative-pointer-unstable-v1) and of the outputs' logical places
// (xdg-output-unstable-v1), written here since no Debian package ships code
// made from them.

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
extern const wl_interface OutputManager;
extern const wl_interface LogicalOutput;

// Requests, by their opcodes.
enum DisplayRequest : std::uint32_t { Sync = 0, GetRegistry = 1 };
enum RegistryRequest : std::uint32_t { Bind = 0 };
enum CompositorRequest : std::uint32_t { CreateSurface = 0 };
enum SurfaceRequest : std::uint32_t {
    DestroySurface = 0,
    Attach = 1,
    Commit = 6,
    SetBufferScale = 8,
    DamageBuffer = 9,
};
enum ShmRequest : std::uint32_t { CreatePool = 0 };
enum ShmPoolRequest : std::uint32_t { CreateBuffer = 0, DestroyPool = 1 };
enum BufferRequest : std::uint32_t { DestroyBuffer = 0 };
enum SeatRequest : std::uint32_t { GetPointer = 0 };
enum PointerRequest : std::uint32_t { SetCursor = 0, ReleasePointer = 1 };
enum OutputRequest : std::uint32_t { ReleaseOutput = 0 };
enum OutputManagerRequest : std::uint32_t { DestroyOutputManager = 0, GetLogicalOutput = 1 };
enum LogicalOutputRequest : std::uint32_t { DestroyLogicalOutput = 0 };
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
// The versions that brought the surface's buffer scale and damage in
// buffer pixels, an output's scale, and its release.
inline constexpr std::uint32_t DamageBufferSince = 4;
inline constexpr std::uint32_t OutputScaleSince = 2;
inline constexpr std::uint32_t ReleaseOutputSince = 3;
// wl_shm's format of opaque 32-bit pixels, as QImage::Format_RGB32 holds
// them on a little-endian machine.
inline constexpr std::uint32_t FormatXrgb8888 = 1;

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
struct OutputListener {
    void (*geometry)(void* data, wl_proxy* output, std::int32_t x, std::int32_t y, std::int32_t physicalWidth,
                     std::int32_t physicalHeight, std::int32_t subpixel, const char* make, const char* model,
                     std::int32_t transform);
    void (*mode)(void* data, wl_proxy* output, std::uint32_t flags, std::int32_t width, std::int32_t height,
                 std::int32_t refresh);
    void (*done)(void* data, wl_proxy* output);
    void (*scale)(void* data, wl_proxy* output, std::int32_t factor);
    void (*name)(void* data, wl_proxy* output, const char* name);
    void (*description)(void* data, wl_proxy* output, const char* description);
};
inline constexpr std::uint32_t CurrentMode = 1;
struct LogicalOutputListener {
    void (*position)(void* data, wl_proxy* output, std::int32_t x, std::int32_t y);
    void (*size)(void* data, wl_proxy* output, std::int32_t width, std::int32_t height);
    void (*done)(void* data, wl_proxy* output);
    void (*name)(void* data, wl_proxy* output, const char* name);
    void (*description)(void* data, wl_proxy* output, const char* description);
};
struct BufferListener {
    void (*release)(void* data, wl_proxy* buffer);
};
struct RelativePointerListener {
    void (*relativeMotion)(void* data, wl_proxy* pointer, std::uint32_t timeHigh, std::uint32_t timeLow, wl_fixed_t dx,
                           wl_fixed_t dy, wl_fixed_t dxUnaccelerated, wl_fixed_t dyUnaccelerated);
};

}  // namespace wayland
}  // namespace orvalen

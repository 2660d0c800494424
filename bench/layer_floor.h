/*
 * Gives the two Wayland floors a shared LayerFloor and the timing helpers they both call. A caller
 * runs Open once; it binds the globals, maps two buffers over one shared-memory file, waits for
 * the layer surface's first configure and shows the first buffer. Fd, Display and Commit then work
 * on that state. Commit alternates between the buffers, and the busy flags it sets are cleared
 * only by release events, which arrive when the caller dispatches the connection. The protocol
 * tables are written by hand so that wl_proxy_marshal can send layer-shell requests by opcode.
 */
#pragma once

// The Wayland floors' surface (wayland_floor.cpp, qt_wayland_floor.cpp): one
// layer surface of the clock's size and place on the bottom layer, on a
// connection of its own, drawn from two shared-memory buffers; once a
// second the 26 x 26 square where the clock's seconds dial stands is filled
// and committed. What the compositor answers (the buffer it lets go) is
// read by whoever polls the connection.

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace floors {

constexpr int WindowLeft = 353, WindowTop = 236;
constexpr int WindowWidth = 283, WindowHeight = 386;
constexpr int DialLeft = 211, DialTop = 300;  // where the clock's dial stands
constexpr int Dial = 26;
constexpr long HalfSecond = 500'000'000;  // ns
// Four bytes per XRGB8888 pixel with no row padding: 283 pixels make a row of 1132 bytes, and 386
// rows make 436952 bytes per buffer.
constexpr int Stride = WindowWidth * 4;
constexpr int BufferBytes = Stride * WindowHeight;

// zwlr_layer_shell_v1 and zwlr_layer_surface_v1, as far as this uses them
// (no scanner output of the protocol is packaged).
inline const wl_interface* NoTypes[] = {nullptr, nullptr, nullptr, nullptr};
// Kept in the protocol's opcode order, since a request is sent by its index here; AckConfigure is
// 6, the seventh entry.
inline const wl_message SurfaceRequests[] = {
    {"set_size", "uu", NoTypes},
    {"set_anchor", "u", NoTypes},
    {"set_exclusive_zone", "i", NoTypes},
    {"set_margin", "iiii", NoTypes},
    {"set_keyboard_interactivity", "u", NoTypes},
    {"get_popup", "o", NoTypes},
    {"ack_configure", "u", NoTypes},
};
inline const wl_message SurfaceEvents[] = {{"configure", "uuu", NoTypes}, {"closed", "", NoTypes}};
inline const wl_interface LayerSurface = {"zwlr_layer_surface_v1", 1, 7, SurfaceRequests, 2, SurfaceEvents};
inline const wl_interface* GetLayerSurfaceTypes[] = {&LayerSurface, &wl_surface_interface, &wl_output_interface,
                                                     nullptr, nullptr};
// Signature no?ous is the new layer surface's id, the surface, an optional output, the layer and
// the namespace; GetLayerSurfaceTypes gives the interface of each object argument in the same
// position.
inline const wl_message ShellRequests[] = {{"get_layer_surface", "no?ous", GetLayerSurfaceTypes}};
inline const wl_interface LayerShell = {"zwlr_layer_shell_v1", 1, 1, ShellRequests, 0, nullptr};
enum : std::uint32_t { SetSize = 0, SetAnchor = 1, SetExclusiveZone = 2, SetMargin = 3, AckConfigure = 6 };

inline timespec WallClock() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

// Whole milliseconds, rounded up, to the next half second.
inline int MillisecondsToNextHalfSecond(const timespec& now) {
    // Example: at 0.7003 s, 200300000 ns have passed since the half second, leaving 299700000 ns,
    // which rounds up to 300 ms. Rounding up wakes just after the boundary, never before; exactly
    // on a boundary it gives a full 500.
    const long left = HalfSecond - now.tv_nsec % HalfSecond;
    return static_cast<int>((left + 999'999) / 1'000'000);
}

class LayerFloor final {
public:
    // False, with a word on standard error, where it cannot be shown.
    bool Open() {
        display_ = wl_display_connect(nullptr);
        if (display_ == nullptr) return Fail("cannot connect to the Wayland display");
        wl_registry* registry = wl_display_get_registry(display_);
        static const wl_registry_listener listener = {Announce, [](void*, wl_registry*, std::uint32_t) {}};
        wl_registry_add_listener(registry, &listener, this);
        // One roundtrip is enough: every global is announced before its reply, so by the next line
        // the three pointers are set or stay null.
        wl_display_roundtrip(display_);
        if (!compositor_ || !shm_ || !shell_) return Fail("the compositor offers no layer shell");
        // One file holds both buffers back to back, buffer i starting at i * BufferBytes.
        const int fd = memfd_create("layer_floor", MFD_CLOEXEC);
        if (fd < 0 || ftruncate(fd, 2 * BufferBytes) != 0) return Fail("no shared memory");
        void* memory = mmap(nullptr, 2 * BufferBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (memory == MAP_FAILED) return Fail("no shared memory");
        wl_shm_pool* pool = wl_shm_create_pool(shm_, fd, 2 * BufferBytes);
        // The user data is that buffer's busy_ entry; the release sets it back to false so Commit
        // may draw there again.
        static const wl_buffer_listener released = {[](void* data, wl_buffer*) { *static_cast<bool*>(data) = false; }};
        for (int i = 0; i < 2; ++i) {
            buffers_[i] = wl_shm_pool_create_buffer(pool, i * BufferBytes, WindowWidth, WindowHeight, Stride,
                                                    WL_SHM_FORMAT_XRGB8888);
            pixels_[i] = reinterpret_cast<std::uint32_t*>(static_cast<char*>(memory) + i * BufferBytes);
            Fill(pixels_[i], 0, 0, WindowWidth, WindowHeight, 0xffffffff);
            wl_buffer_add_listener(buffers_[i], &released, &busy_[i]);
        }
        surface_ = wl_compositor_create_surface(compositor_);
        auto* layer = reinterpret_cast<wl_proxy*>(
            wl_proxy_marshal_constructor(shell_, 0, &LayerSurface, nullptr, surface_, nullptr, 1u, "layer_floor"));
        // Its two pointers follow the protocol's event order, configure then closed, as
        // wl_proxy_add_listener reads them.
        struct Listener {
            void (*configure)(void*, wl_proxy*, std::uint32_t, std::uint32_t, std::uint32_t);
            void (*closed)(void*, wl_proxy*);
        };
        static const Listener events = {
            [](void* data, wl_proxy* layer, std::uint32_t serial, std::uint32_t, std::uint32_t) {
                // Every configure is acked with its serial; the flag is set only while the user
                // data still points at configured.
                wl_proxy_marshal(layer, AckConfigure, serial);
                if (data != nullptr) *static_cast<bool*>(data) = true;
            },
            [](void*, wl_proxy*) {},
        };
        bool configured = false;
        wl_proxy_add_listener(layer, reinterpret_cast<void (**)(void)>(const_cast<Listener*>(&events)), &configured);
        wl_proxy_marshal(layer, SetSize, WindowWidth, WindowHeight);
        // Anchored top (1) and left (4), so the margins below place it 236 pixels down and 353
        // across from the output's corner.
        wl_proxy_marshal(layer, SetAnchor, 1u | 4u);
        wl_proxy_marshal(layer, SetExclusiveZone, -1);
        wl_proxy_marshal(layer, SetMargin, WindowTop, 0, 0, WindowLeft);
        // This commit carries no buffer; it asks for the first configure, which must be acked
        // before a buffer is attached.
        wl_surface_commit(surface_);
        while (!configured)
            if (wl_display_dispatch(display_) < 0) return Fail("the compositor closed the connection");
        // Later configures are acknowledged and nothing more.
        wl_proxy_set_user_data(layer, nullptr);
        // Buffer 0 is shown first and marked busy; shown_ is already 0, so the first Commit draws
        // into buffer 1.
        wl_surface_attach(surface_, buffers_[0], 0, 0);
        wl_surface_damage_buffer(surface_, 0, 0, WindowWidth, WindowHeight);
        wl_surface_commit(surface_);
        busy_[0] = true;
        wl_display_flush(display_);
        return true;
    }

    int Fd() const { return wl_display_get_fd(display_); }
    wl_display* Display() const { return display_; }

    // The dial of that second into the buffer not shown, committed.
    void Commit(long second) {
        const int next = 1 - shown_;
        // Still held by the compositor, so this second is skipped; shown_ stays put and the next
        // call tries the same buffer.
        if (busy_[next]) return;
        // Odd seconds take the first colour, even ones the second. Only the dial is drawn and
        // damaged, because the rest of both buffers stays white from Open.
        Fill(pixels_[next], DialLeft, DialTop, Dial, Dial, second % 2 ? 0xff1b2a4a : 0xffc8a04a);
        wl_surface_attach(surface_, buffers_[next], 0, 0);
        wl_surface_damage_buffer(surface_, DialLeft, DialTop, Dial, Dial);
        wl_surface_commit(surface_);
        busy_[next] = true;
        shown_ = next;
    }

private:
    // Binds at fixed versions: compositor 4, shm 1, layer shell 1; other globals are ignored.
    static void Announce(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
        auto* self = static_cast<LayerFloor*>(data);
        if (std::strcmp(interface, wl_compositor_interface.name) == 0)
            self->compositor_ =
                static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 4));
        else if (std::strcmp(interface, wl_shm_interface.name) == 0)
            self->shm_ = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
        else if (std::strcmp(interface, LayerShell.name) == 0)
            self->shell_ = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &LayerShell, 1));
    }

    static bool Fail(const char* why) {
        std::fprintf(stderr, "layer floor: %s\n", why);
        return false;
    }

    // Callers keep the rectangle inside the 283 x 386 buffer; the dial covers columns 211 to 236
    // and rows 300 to 325.
    static void Fill(std::uint32_t* pixels, int left, int top, int width, int height, std::uint32_t colour) {
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x) pixels[y * WindowWidth + x] = colour;
    }

    wl_display* display_ = nullptr;
    wl_compositor* compositor_ = nullptr;
    wl_shm* shm_ = nullptr;
    wl_proxy* shell_ = nullptr;
    wl_surface* surface_ = nullptr;
    wl_buffer* buffers_[2] = {};
    std::uint32_t* pixels_[2] = {};
    // By buffer index, true from a commit of that buffer until its release.
    bool busy_[2] = {};
    int shown_ = 0;
};

}  // namespace floors

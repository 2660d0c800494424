// The least a program of the clock's kind can cost on a Wayland compositor
// with the layer shell, the floor the clock's layer path is measured
// against: one layer surface of the clock's size and place on the bottom
// layer, drawn from two shared-memory buffers, that sleeps in poll until
// just after each whole or half second of the wall clock, and once a second
// fills the 26 x 26 square where the clock's seconds dial stands and
// commits it. One thread, one connection: what the compositor answers (the
// buffer it lets go) wakes it once.

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <poll.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

constexpr int WindowLeft = 353, WindowTop = 236;
constexpr int WindowWidth = 283, WindowHeight = 386;
constexpr int DialLeft = 211, DialTop = 300;  // where the clock's dial stands
constexpr int Dial = 26;
constexpr long HalfSecond = 500'000'000;  // ns
constexpr int Stride = WindowWidth * 4;
constexpr int BufferBytes = Stride * WindowHeight;

// zwlr_layer_shell_v1 and zwlr_layer_surface_v1, as far as this uses them
// (no scanner output of the protocol is packaged).
const wl_interface* NoTypes[] = {nullptr, nullptr, nullptr, nullptr};
const wl_message SurfaceRequests[] = {
    {"set_size", "uu", NoTypes},
    {"set_anchor", "u", NoTypes},
    {"set_exclusive_zone", "i", NoTypes},
    {"set_margin", "iiii", NoTypes},
    {"set_keyboard_interactivity", "u", NoTypes},
    {"get_popup", "o", NoTypes},
    {"ack_configure", "u", NoTypes},
};
const wl_message SurfaceEvents[] = {{"configure", "uuu", NoTypes}, {"closed", "", NoTypes}};
const wl_interface LayerSurface = {"zwlr_layer_surface_v1", 1, 7, SurfaceRequests, 2, SurfaceEvents};
const wl_interface* GetLayerSurfaceTypes[] = {&LayerSurface, &wl_surface_interface, &wl_output_interface, nullptr,
                                              nullptr};
const wl_message ShellRequests[] = {{"get_layer_surface", "no?ous", GetLayerSurfaceTypes}};
const wl_interface LayerShell = {"zwlr_layer_shell_v1", 1, 1, ShellRequests, 0, nullptr};
enum : std::uint32_t { SetSize = 0, SetAnchor = 1, SetExclusiveZone = 2, SetMargin = 3, AckConfigure = 6 };

struct Globals {
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    wl_proxy* shell = nullptr;
};

void Announce(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_compositor_interface.name) == 0)
        globals->compositor =
            static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 4));
    else if (std::strcmp(interface, wl_shm_interface.name) == 0)
        globals->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    else if (std::strcmp(interface, LayerShell.name) == 0)
        globals->shell = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &LayerShell, 1));
}
void Withdraw(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener RegistryListener = {Announce, Withdraw};

struct Buffer {
    wl_buffer* buffer = nullptr;
    std::uint32_t* pixels = nullptr;
    bool busy = false;
};

void Released(void* data, wl_buffer*) { static_cast<Buffer*>(data)->busy = false; }
const wl_buffer_listener BufferListener = {Released};

bool configured = false;
void Configure(void*, wl_proxy* layer, std::uint32_t serial, std::uint32_t, std::uint32_t) {
    wl_proxy_marshal(layer, AckConfigure, serial);
    configured = true;
}
void Closed(void*, wl_proxy*) {}
struct LayerListener {
    void (*configure)(void*, wl_proxy*, std::uint32_t, std::uint32_t, std::uint32_t);
    void (*closed)(void*, wl_proxy*);
};
const LayerListener LayerEvents = {Configure, Closed};

timespec WallClock() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

int MillisecondsToNextHalfSecond(const timespec& now) {
    const long left = HalfSecond - now.tv_nsec % HalfSecond;
    return static_cast<int>((left + 999'999) / 1'000'000);
}

void Fill(std::uint32_t* pixels, int left, int top, int width, int height, std::uint32_t colour) {
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) pixels[y * WindowWidth + x] = colour;
}

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "wayland_floor: cannot connect to the Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.compositor || !globals.shm || !globals.shell) {
        std::fprintf(stderr, "wayland_floor: the compositor offers no layer shell\n");
        return 1;
    }

    const int fd = memfd_create("wayland_floor", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, 2 * BufferBytes) != 0) return 1;
    void* memory = mmap(nullptr, 2 * BufferBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED) return 1;
    wl_shm_pool* pool = wl_shm_create_pool(globals.shm, fd, 2 * BufferBytes);
    Buffer buffers[2];
    for (int i = 0; i < 2; ++i) {
        buffers[i].buffer =
            wl_shm_pool_create_buffer(pool, i * BufferBytes, WindowWidth, WindowHeight, Stride, WL_SHM_FORMAT_XRGB8888);
        buffers[i].pixels = reinterpret_cast<std::uint32_t*>(static_cast<char*>(memory) + i * BufferBytes);
        Fill(buffers[i].pixels, 0, 0, WindowWidth, WindowHeight, 0xffffffff);
        wl_buffer_add_listener(buffers[i].buffer, &BufferListener, &buffers[i]);
    }

    wl_surface* surface = wl_compositor_create_surface(globals.compositor);
    auto* layer = reinterpret_cast<wl_proxy*>(
        wl_proxy_marshal_constructor(globals.shell, 0, &LayerSurface, nullptr, surface, nullptr, 1u, "wayland_floor"));
    wl_proxy_add_listener(layer, reinterpret_cast<void (**)(void)>(const_cast<LayerListener*>(&LayerEvents)), nullptr);
    wl_proxy_marshal(layer, SetSize, WindowWidth, WindowHeight);
    wl_proxy_marshal(layer, SetAnchor, 1u | 4u);
    wl_proxy_marshal(layer, SetExclusiveZone, -1);
    wl_proxy_marshal(layer, SetMargin, WindowTop, 0, 0, WindowLeft);
    wl_surface_commit(surface);
    while (!configured)
        if (wl_display_dispatch(display) < 0) return 1;
    wl_surface_attach(surface, buffers[0].buffer, 0, 0);
    wl_surface_damage_buffer(surface, 0, 0, WindowWidth, WindowHeight);
    wl_surface_commit(surface);
    buffers[0].busy = true;

    pollfd poller{wl_display_get_fd(display), POLLIN, 0};
    int shown = 0;
    for (;;) {
        while (wl_display_prepare_read(display) != 0) wl_display_dispatch_pending(display);
        wl_display_flush(display);
        const int ready = poll(&poller, 1, MillisecondsToNextHalfSecond(WallClock()));
        if (ready > 0) {
            if (wl_display_read_events(display) < 0) return 0;
            wl_display_dispatch_pending(display);
            continue;
        }
        wl_display_cancel_read(display);
        const timespec now = WallClock();
        if (now.tv_nsec >= HalfSecond) continue;
        // Both buffers hold the whole face; the one not shown gets the dial.
        Buffer& next = buffers[1 - shown];
        if (next.busy) continue;
        Fill(next.pixels, DialLeft, DialTop, Dial, Dial, now.tv_sec % 2 ? 0xff1b2a4a : 0xffc8a04a);
        wl_surface_attach(surface, next.buffer, 0, 0);
        wl_surface_damage_buffer(surface, DialLeft, DialTop, Dial, Dial);
        wl_surface_commit(surface);
        next.busy = true;
        shown = 1 - shown;
    }
}

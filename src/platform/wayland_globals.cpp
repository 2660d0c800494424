/*
 * Lists the interface names the session's compositor announces, on a display connection made and
 * closed here. It loads the client library, connects, asks wl_display for its registry and
 * attaches a listener that collects each global's name. One roundtrip then makes sure every
 * announcement has been handled before the registry and connection are torn down. A missing
 * library, a failed connection or a failed roundtrip gives an empty list.
 */
#include "platform/wayland_globals.h"

#include "platform/wayland_library.h"

namespace orvalen {
namespace {

constexpr std::uint32_t GetRegistry = 1;  // of wl_display

// libwayland calls handlers by their place in this struct, so global must come before
// globalRemove, as in wl_registry's events.
struct RegistryListener {
    void (*global)(void*, wl_proxy*, std::uint32_t, const char*, std::uint32_t);
    void (*globalRemove)(void*, wl_proxy*, std::uint32_t);
};

// The data pointer is the names vector given to addListener. Removals are ignored, since the list
// lives for one roundtrip only.
const RegistryListener NameCollector{
    [](void* names, wl_proxy*, std::uint32_t, const char* interface, std::uint32_t) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(interface);
    },
    [](void*, wl_proxy*, std::uint32_t) {},
};

}  // namespace

std::vector<std::string> WaylandGlobals() {
    const std::unique_ptr<WaylandLibrary> wayland = WaylandLibrary::Open();
    if (!wayland) return {};
    wl_display* display = wayland->displayConnect(nullptr);
    if (display == nullptr) return {};
    std::vector<std::string> names;
    wl_proxy* registry =
        wayland->Request(reinterpret_cast<wl_proxy*>(display), GetRegistry, {WireNewId()}, wayland->registry, 1);
    wayland->addListener(registry, Handlers(NameCollector), &names);
    // The roundtrip blocks until the compositor has answered everything sent so far, so every
    // global event has been handled. On a negative result a partial list is dropped.
    if (wayland->roundtrip(display) < 0) names.clear();
    wayland->destroyProxy(registry);
    wayland->displayDisconnect(display);
    return names;
}

}  // namespace orvalen

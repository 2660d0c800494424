#pragma once

// The Wayland client library, opened where a Wayland path needs it rather
// than linked, so that an X11 start loads nothing it did not load before.
// On the Wayland paths Qt's own plugin has it loaded already.

#include <wayland-client-core.h>

#include <cstdint>
#include <initializer_list>
#include <memory>

namespace orvalen {

class WaylandLibrary final {
public:
    // None where the library is not installed.
    static std::unique_ptr<WaylandLibrary> Open();
    ~WaylandLibrary();
    WaylandLibrary(const WaylandLibrary&) = delete;
    WaylandLibrary& operator=(const WaylandLibrary&) = delete;

    // Sends a request. One that makes an object names its interface and
    // version, and gets the new proxy back.
    wl_proxy* Request(wl_proxy* proxy, std::uint32_t opcode, std::initializer_list<wl_argument> arguments,
                      const wl_interface* makes = nullptr, std::uint32_t version = 0) const;
    // Sends a destructor request; the proxy is gone after it.
    void Destroy(wl_proxy* proxy, std::uint32_t opcode) const;

    decltype(&wl_display_connect) displayConnect = nullptr;
    decltype(&wl_display_disconnect) displayDisconnect = nullptr;
    decltype(&wl_display_create_queue) createQueue = nullptr;
    decltype(&wl_event_queue_destroy) destroyQueue = nullptr;
    decltype(&wl_display_roundtrip) roundtrip = nullptr;
    decltype(&wl_display_roundtrip_queue) roundtripQueue = nullptr;
    decltype(&wl_display_dispatch_queue_pending) dispatchQueuePending = nullptr;
    decltype(&wl_display_flush) flush = nullptr;
    decltype(&wl_display_get_fd) fd = nullptr;
    decltype(&wl_display_get_error) error = nullptr;
    decltype(&wl_display_prepare_read_queue) prepareReadQueue = nullptr;
    decltype(&wl_display_read_events) readEvents = nullptr;
    decltype(&wl_display_cancel_read) cancelRead = nullptr;
    decltype(&wl_proxy_create_wrapper) createWrapper = nullptr;
    decltype(&wl_proxy_wrapper_destroy) destroyWrapper = nullptr;
    decltype(&wl_proxy_set_queue) setQueue = nullptr;
    decltype(&wl_proxy_add_listener) addListener = nullptr;
    decltype(&wl_proxy_destroy) destroyProxy = nullptr;
    decltype(&wl_proxy_get_version) version = nullptr;
    decltype(&wl_proxy_marshal_array_flags) marshal = nullptr;

    // The core protocol's interfaces the clock uses.
    const wl_interface* registry = nullptr;
    const wl_interface* callback = nullptr;
    const wl_interface* surface = nullptr;
    const wl_interface* output = nullptr;
    const wl_interface* seat = nullptr;
    const wl_interface* pointer = nullptr;
    const wl_interface* compositor = nullptr;
    const wl_interface* shm = nullptr;
    const wl_interface* shmPool = nullptr;
    const wl_interface* buffer = nullptr;

private:
    explicit WaylandLibrary(void* handle) : handle_(handle) {}
    bool Resolve();

    void* handle_;
};

// The arguments of a request, by their kind on the wire.
inline wl_argument WireUint(std::uint32_t value) {
    wl_argument argument{};
    argument.u = value;
    return argument;
}
inline wl_argument WireInt(std::int32_t value) {
    wl_argument argument{};
    argument.i = value;
    return argument;
}
inline wl_argument WireString(const char* value) {
    wl_argument argument{};
    argument.s = value;
    return argument;
}
inline wl_argument WireObject(void* proxy) {
    wl_argument argument{};
    argument.o = static_cast<wl_object*>(proxy);
    return argument;
}
// The place of the object a request makes.
inline wl_argument WireNewId() { return WireUint(0); }

// A listener's table of handlers, as libwayland takes it.
template <typename Listener>
void (**Handlers(const Listener& listener))(void) {
    return reinterpret_cast<void (**)(void)>(const_cast<Listener*>(&listener));
}

}  // namespace orvalen

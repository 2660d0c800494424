/*
 * Loads libwayland-client at run time and fills the class's function and interface pointers by
 * their exported names. Open hands back a library only when every name resolved, and the
 * destructor closes the handle. Request and Destroy wrap wl_proxy_marshal_array_flags, so callers
 * can pass a request's arguments as a brace list.
 */
#include "platform/wayland_library.h"

#include <dlfcn.h>

#include <vector>

namespace orvalen {

std::unique_ptr<WaylandLibrary> WaylandLibrary::Open() {
    // RTLD_NOW makes a library whose own dependencies cannot be bound fail here, not at a first
    // call. RTLD_LOCAL keeps its symbols out of the lookup of later loads.
    void* handle = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return nullptr;
    // The library is wrapped before Resolve, so when resolving fails the returned null drops the
    // wrapper and its destructor closes the handle.
    std::unique_ptr<WaylandLibrary> library(new WaylandLibrary(handle));
    if (!library->Resolve()) return nullptr;
    return library;
}

WaylandLibrary::~WaylandLibrary() { dlclose(handle_); }

bool WaylandLibrary::Resolve() {
    bool complete = true;
    // Every name is tried even after one is missing. complete stays false once any lookup gave
    // null, and that slot is left null.
    const auto resolve = [&](auto& slot, const char* name) {
        void* symbol = dlsym(handle_, name);
        complete = complete && symbol != nullptr;
        // The cast uses the slot's own type. For a const wl_interface* slot, dlsym's address is
        // that of the exported interface object itself.
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(symbol);
    };
    resolve(displayConnect, "wl_display_connect");
    resolve(displayDisconnect, "wl_display_disconnect");
    resolve(createQueue, "wl_display_create_queue");
    resolve(destroyQueue, "wl_event_queue_destroy");
    resolve(roundtrip, "wl_display_roundtrip");
    resolve(roundtripQueue, "wl_display_roundtrip_queue");
    resolve(dispatchQueuePending, "wl_display_dispatch_queue_pending");
    resolve(flush, "wl_display_flush");
    resolve(fd, "wl_display_get_fd");
    resolve(error, "wl_display_get_error");
    resolve(prepareReadQueue, "wl_display_prepare_read_queue");
    resolve(readEvents, "wl_display_read_events");
    resolve(cancelRead, "wl_display_cancel_read");
    resolve(createWrapper, "wl_proxy_create_wrapper");
    resolve(destroyWrapper, "wl_proxy_wrapper_destroy");
    resolve(setQueue, "wl_proxy_set_queue");
    resolve(addListener, "wl_proxy_add_listener");
    resolve(destroyProxy, "wl_proxy_destroy");
    resolve(version, "wl_proxy_get_version");
    resolve(marshal, "wl_proxy_marshal_array_flags");
    resolve(registry, "wl_registry_interface");
    resolve(callback, "wl_callback_interface");
    resolve(surface, "wl_surface_interface");
    resolve(output, "wl_output_interface");
    resolve(seat, "wl_seat_interface");
    resolve(pointer, "wl_pointer_interface");
    resolve(compositor, "wl_compositor_interface");
    resolve(shm, "wl_shm_interface");
    resolve(shmPool, "wl_shm_pool_interface");
    resolve(buffer, "wl_buffer_interface");
    return complete;
}

wl_proxy* WaylandLibrary::Request(wl_proxy* proxy, std::uint32_t opcode, std::initializer_list<wl_argument> arguments,
                                  const wl_interface* makes, std::uint32_t makesVersion) const {
    std::vector<wl_argument> wire(arguments);
    // A request that makes an object gives the new proxy the version asked for; Request(display,
    // GetRegistry, {WireNewId()}, registry, 1) makes a version 1 registry. Otherwise the proxy's
    // own version is passed on.
    return marshal(proxy, opcode, makes, makes ? makesVersion : version(proxy), 0, wire.data());
}

void WaylandLibrary::Destroy(wl_proxy* proxy, std::uint32_t opcode) const {
    // WL_MARSHAL_FLAG_DESTROY makes libwayland destroy the proxy right after sending, so the
    // caller must not touch it again.
    marshal(proxy, opcode, nullptr, version(proxy), WL_MARSHAL_FLAG_DESTROY, nullptr);
}

}  // namespace orvalen

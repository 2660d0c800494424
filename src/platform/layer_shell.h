#pragma once

// The layer path's own part of Qt's Wayland connection: an event queue of
// its own, so that its round trips run nothing of Qt's; the layer shell;
// and a pointer of its own (LayerPointer), whose events come in one order
// with the surfaces' answers. The queue is run whenever Qt's event loop is
// about to wait, and before the pointer is read.

#include <QObject>
#include <cstdint>
#include <memory>

#include "platform/wayland_library.h"
#include "platform/wayland_protocol.h"

struct wl_event_queue;

namespace orvalen {

class LayerPointer;

class LayerShell final : public QObject {
public:
    // None where Qt does not run on Wayland, or the compositor offers no
    // layer shell.
    static std::unique_ptr<LayerShell> Connect();
    ~LayerShell() override;
    LayerShell(const LayerShell&) = delete;
    LayerShell& operator=(const LayerShell&) = delete;

    const WaylandLibrary& Wayland() const { return *wayland_; }
    wl_proxy* Shell() const { return shell_; }
    std::uint32_t ShellVersion() const { return shellVersion_; }
    LayerPointer& Pointer() const { return *pointer_; }

    // Makes a new object of the queue's, by a request to one of Qt's.
    wl_proxy* RequestOnQueue(wl_proxy* proxy, std::uint32_t opcode, std::initializer_list<wl_argument> arguments,
                             const wl_interface* makes, std::uint32_t version) const;
    // Sends what was asked, and asks the compositor to answer once it has
    // handled all of it: the listener hears the answer, with `data`, and
    // destroys the callback it is given here.
    wl_proxy* Sync(const wayland::CallbackListener& listener, void* data) const;
    // Runs what has come for the queue.
    void Dispatch() const;
    // Sends what was asked and waits until the compositor has answered all of it.
    void Roundtrip() const;
    void Flush() const;

private:
    LayerShell(std::unique_ptr<WaylandLibrary> wayland, wl_display* display);
    static void Announced(void* data, wl_proxy* registry, std::uint32_t name, const char* interface,
                          std::uint32_t version);

    std::unique_ptr<WaylandLibrary> wayland_;
    wl_display* display_;
    wl_event_queue* queue_ = nullptr;
    wl_proxy* registry_ = nullptr;
    wl_proxy* shell_ = nullptr;
    std::uint32_t shellVersion_ = 0;
    wl_proxy* seat_ = nullptr;
    std::uint32_t seatVersion_ = 0;
    wl_proxy* relativePointers_ = nullptr;
    std::unique_ptr<LayerPointer> pointer_;
};

}  // namespace orvalen

#pragma once

// The layer path's part of the Wayland connection: an event queue of its
// own, so that its round trips run nothing of Qt's; the layer shell; and a
// pointer of its own (LayerPointer), whose events come in one order with
// the surfaces' answers.
//
// Two kinds: on Qt's connection, for windows Qt draws (the dialog), whose
// queue is run whenever Qt's event loop is about to wait and before the
// pointer is read; and on a connection of its own, for the surface the
// program draws itself (the clock), read on the main thread when the
// compositor writes to it. Every answer the compositor sends on Qt's
// connection wakes both of Qt's Wayland event threads; the clock's once-a-
// second frame on a connection of its own wakes only the main thread, once.

#include <QObject>
#include <QSocketNotifier>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/pixel_rect.h"
#include "platform/wayland_library.h"
#include "platform/wayland_protocol.h"

struct wl_event_queue;

namespace orvalen {

class LayerPointer;

class LayerShell final : public QObject {
public:
    // On Qt's connection: none where Qt does not run on Wayland, or the
    // compositor offers no layer shell.
    static std::unique_ptr<LayerShell> Connect();
    // On a connection of its own, which also knows the compositor's outputs
    // and can make surfaces and buffers: none where the compositor does not
    // answer or offers no layer shell.
    static std::unique_ptr<LayerShell> ConnectOwn();
    ~LayerShell() override;
    LayerShell(const LayerShell&) = delete;
    LayerShell& operator=(const LayerShell&) = delete;

    const WaylandLibrary& Wayland() const { return *wayland_; }
    wl_proxy* Shell() const { return shell_; }
    std::uint32_t ShellVersion() const { return shellVersion_; }
    LayerPointer& Pointer() const { return *pointer_; }
    // On a connection of its own: the compositor and the shared memory.
    wl_proxy* Compositor() const { return compositor_; }
    std::uint32_t CompositorVersion() const { return compositorVersion_; }
    wl_proxy* Shm() const { return shm_; }

    // An output of the compositor's, on a connection of its own: its place
    // and size on the desktop, in logical pixels, and its scale.
    struct Output {
        wl_proxy* output = nullptr;
        std::uint32_t name = 0;
        PixelRect area;
        int scale = 1;
    };
    std::vector<Output> Outputs() const;
    // Heard once the compositor has told all of a change of its outputs.
    void OnOutputsChanged(std::function<void()> changed) { outputsChanged_ = std::move(changed); }

    // Makes a new object of the queue's, by a request to an object of any
    // queue's.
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

    // What is heard of an output (layer_shell.cpp).
    struct OutputRecord;

private:
    LayerShell(std::unique_ptr<WaylandLibrary> wayland, wl_display* display, bool own);
    static void Announced(void* data, wl_proxy* registry, std::uint32_t name, const char* interface,
                          std::uint32_t version);
    static void Withdrawn(void* data, wl_proxy* registry, std::uint32_t name);
    void AddOutput(std::uint32_t name, std::uint32_t version);
    void FollowLogicalPlace(OutputRecord& record);
    void Read();
    [[noreturn]] void Broken() const;

    std::unique_ptr<WaylandLibrary> wayland_;
    wl_display* display_;
    bool own_;
    wl_event_queue* queue_ = nullptr;
    wl_proxy* registry_ = nullptr;
    wl_proxy* shell_ = nullptr;
    std::uint32_t shellVersion_ = 0;
    wl_proxy* seat_ = nullptr;
    std::uint32_t seatVersion_ = 0;
    wl_proxy* relativePointers_ = nullptr;
    wl_proxy* compositor_ = nullptr;
    std::uint32_t compositorVersion_ = 0;
    wl_proxy* shm_ = nullptr;
    wl_proxy* logicalOutputs_ = nullptr;
    bool announced_ = false;  // the first round trip heard every global there was
    std::vector<std::unique_ptr<OutputRecord>> outputs_;
    std::function<void()> outputsChanged_;
    std::unique_ptr<QSocketNotifier> reader_;
    std::unique_ptr<LayerPointer> pointer_;
};

}  // namespace orvalen

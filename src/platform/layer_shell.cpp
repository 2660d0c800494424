#include "platform/layer_shell.h"

#include <QAbstractEventDispatcher>
#include <algorithm>
#include <cstring>

#include "platform/layer_pointer.h"
#include "platform/qt_wayland_native.h"
#include "platform/wayland_protocol.h"

namespace orvalen {
std::unique_ptr<LayerShell> LayerShell::Connect() {
    wl_display* display = QtWaylandDisplay();
    std::unique_ptr<WaylandLibrary> wayland = display ? WaylandLibrary::Open() : nullptr;
    if (!wayland) return nullptr;
    std::unique_ptr<LayerShell> shell(new LayerShell(std::move(wayland), display));
    if (shell->shell_ == nullptr || !shell->pointer_) return nullptr;
    return shell;
}

LayerShell::LayerShell(std::unique_ptr<WaylandLibrary> wayland, wl_display* display)
    : wayland_(std::move(wayland)), display_(display) {
    wayland::LinkProtocols(*wayland_);
    queue_ = wayland_->createQueue(display_);
    registry_ = RequestOnQueue(reinterpret_cast<wl_proxy*>(display_), wayland::GetRegistry, {WireNewId()},
                               wayland_->registry, 1);
    static const wayland::RegistryListener listener{Announced, [](void*, wl_proxy*, std::uint32_t) {}};
    wayland_->addListener(registry_, Handlers(listener), this);
    Roundtrip();
    if (seat_ != nullptr) pointer_ = std::make_unique<LayerPointer>(*this, seat_, seatVersion_, relativePointers_);
    Roundtrip();
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                     [this] { Dispatch(); });
}

LayerShell::~LayerShell() {
    pointer_.reset();
    for (wl_proxy* proxy : {shell_, seat_, relativePointers_, registry_})
        if (proxy != nullptr) wayland_->destroyProxy(proxy);
    Flush();
    wayland_->destroyQueue(queue_);
}

void LayerShell::Announced(void* data, wl_proxy* registry, std::uint32_t name, const char* interface,
                           std::uint32_t version) {
    auto* self = static_cast<LayerShell*>(data);
    const auto bind = [&](const wl_interface& kind, std::uint32_t wanted) {
        const std::uint32_t bound = std::min(version, wanted);
        return std::pair(self->wayland_->Request(registry, wayland::Bind,
                                                 {WireUint(name), WireString(kind.name), WireUint(bound), WireNewId()},
                                                 &kind, bound),
                         bound);
    };
    if (std::strcmp(interface, wayland::LayerShell.name) == 0 && self->shell_ == nullptr) {
        std::tie(self->shell_, self->shellVersion_) = bind(wayland::LayerShell, wayland::LayerShell.version);
    } else if (std::strcmp(interface, wayland::RelativePointerManager.name) == 0 && !self->relativePointers_) {
        self->relativePointers_ = bind(wayland::RelativePointerManager, 1).first;
    } else if (std::strcmp(interface, self->wayland_->seat->name) == 0 && self->seat_ == nullptr) {
        std::tie(self->seat_, self->seatVersion_) = bind(*self->wayland_->seat, wayland::PointerFramesSince);
    }
}

wl_proxy* LayerShell::RequestOnQueue(wl_proxy* proxy, std::uint32_t opcode,
                                     std::initializer_list<wl_argument> arguments, const wl_interface* makes,
                                     std::uint32_t version) const {
    auto* wrapper = static_cast<wl_proxy*>(wayland_->createWrapper(proxy));
    wayland_->setQueue(wrapper, queue_);
    wl_proxy* made = wayland_->Request(wrapper, opcode, arguments, makes, version);
    wayland_->destroyWrapper(wrapper);
    return made;
}

wl_proxy* LayerShell::Sync(const wayland::CallbackListener& listener, void* data) const {
    wl_proxy* callback =
        RequestOnQueue(reinterpret_cast<wl_proxy*>(display_), wayland::Sync, {WireNewId()}, wayland_->callback, 1);
    wayland_->addListener(callback, Handlers(listener), data);
    Flush();
    return callback;
}

void LayerShell::Dispatch() const { wayland_->dispatchQueuePending(display_, queue_); }

void LayerShell::Roundtrip() const { wayland_->roundtripQueue(display_, queue_); }

void LayerShell::Flush() const { wayland_->flush(display_); }

}  // namespace orvalen

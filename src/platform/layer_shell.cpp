/*
 * Binds the globals the layer path needs, on a private event queue over either Qt's display or one
 * it connects itself. On its own connection it also keeps track of the outputs. The constructor
 * makes the queue and the registry, then makes one round trip so Announced can bind globals and
 * add outputs. It then builds the pointer and the logical-output listeners and makes a second
 * round trip for their first events. Each output's facts gather in pending and move to current at
 * a done, which is when outputsChanged_ fires. Afterwards the queue is dispatched whenever Qt's
 * loop is about to block, and an own connection is also read when its socket is readable.
 */
#include "platform/layer_shell.h"

#include <QAbstractEventDispatcher>
#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/layer_pointer.h"
#include "platform/qt_wayland_native.h"
#include "platform/wayland_protocol.h"
#include "shell/standard_ends.h"

namespace orvalen {

// What the compositor tells of an output, in parts: each part is pending
// until the output's done, which applies them all at once.
struct LayerShell::OutputRecord {
    struct Told {
        PixelPoint corner;  // wl_output.geometry: in the compositor's space
        PixelPoint mode;    // the current mode's width and height, in the output's own pixels
        int scale = 1;
        std::optional<PixelRect> logical;  // xdg_output: the place on the desktop
        bool operator==(const Told&) const = default;
    };

    LayerShell* shell = nullptr;
    wl_proxy* output = nullptr;
    wl_proxy* logical = nullptr;
    std::uint32_t name = 0;
    Told pending;
    Told current;

    // The xdg_output place wins. Without it, the wl_output corner is used with the mode divided by
    // the scale: corner (1920,0), mode 3840×2160 at scale 2 gives 1920,0 1920×1080. A scale of 0
    // or below counts as 1, so the division never divides by zero.
    PixelRect Area() const {
        if (current.logical) return *current.logical;
        const int scale = std::max(1, current.scale);
        return {current.corner.x, current.corner.y, current.mode.x / scale, current.mode.y / scale};
    }
    void Apply() {
        // A done that repeats the same facts changes nothing and tells nobody.
        if (pending == current) return;
        current = pending;
        // Runs inside the queue's dispatch with current already updated, so Outputs() called from
        // the callback sees the new values.
        if (shell->outputsChanged_) shell->outputsChanged_();
    }
};

namespace {

// The handlers follow the interface's event order: geometry, mode, done, scale, name, description.
// Only the corner, the current mode and the scale are kept.
const wayland::OutputListener OutputEvents{
    [](void* data, wl_proxy*, std::int32_t x, std::int32_t y, std::int32_t, std::int32_t, std::int32_t, const char*,
       const char*, std::int32_t) {
        static_cast<LayerShell::OutputRecord*>(data)->pending.corner = {x, y};
    },
    [](void* data, wl_proxy*, std::uint32_t flags, std::int32_t width, std::int32_t height, std::int32_t) {
        // The other modes listed are ignored, so only the mode in use sets the size.
        if (flags & wayland::CurrentMode) static_cast<LayerShell::OutputRecord*>(data)->pending.mode = {width, height};
    },
    [](void* data, wl_proxy*) { static_cast<LayerShell::OutputRecord*>(data)->Apply(); },
    [](void* data, wl_proxy*, std::int32_t factor) {
        static_cast<LayerShell::OutputRecord*>(data)->pending.scale = factor;
    },
    [](void*, wl_proxy*, const char*) {},
    [](void*, wl_proxy*, const char*) {},
};

// The handlers follow the order logical_position, logical_size, done, name, description.
const wayland::LogicalOutputListener LogicalOutputEvents{
    [](void* data, wl_proxy*, std::int32_t x, std::int32_t y) {
        auto& told = static_cast<LayerShell::OutputRecord*>(data)->pending;
        // Position and size come as separate events in either order. Each event fills its half and
        // keeps the other half from pending, starting from an empty rect. A position on its own
        // therefore gives a 0×0 place until the size arrives.
        const PixelRect area = told.logical.value_or(PixelRect{});
        told.logical = PixelRect{x, y, area.width, area.height};
    },
    [](void* data, wl_proxy*, std::int32_t width, std::int32_t height) {
        auto& told = static_cast<LayerShell::OutputRecord*>(data)->pending;
        const PixelRect area = told.logical.value_or(PixelRect{});
        told.logical = PixelRect{area.left, area.top, width, height};
    },
    // Sent by the older versions only; the output's own done ends a change
    // from version 3 on.
    [](void* data, wl_proxy*) { static_cast<LayerShell::OutputRecord*>(data)->Apply(); },
    [](void*, wl_proxy*, const char*) {},
    [](void*, wl_proxy*, const char*) {},
};

}  // namespace

std::unique_ptr<LayerShell> LayerShell::Connect() {
    wl_display* display = QtWaylandDisplay();
    // Without Qt's Wayland display the library is never loaded.
    std::unique_ptr<WaylandLibrary> wayland = display ? WaylandLibrary::Open() : nullptr;
    if (!wayland) return nullptr;
    std::unique_ptr<LayerShell> shell(new LayerShell(std::move(wayland), display, false));
    // On Qt's connection Announced stops before the compositor, shm and outputs, so only the shell
    // and the pointer are checked.
    if (shell->shell_ == nullptr || !shell->pointer_) return nullptr;
    return shell;
}

std::unique_ptr<LayerShell> LayerShell::ConnectOwn() {
    std::unique_ptr<WaylandLibrary> wayland = WaylandLibrary::Open();
    if (!wayland) return nullptr;
    // With a null name, libwayland connects to the default display named by the environment.
    wl_display* display = wayland->displayConnect(nullptr);
    if (display == nullptr) return nullptr;
    std::unique_ptr<LayerShell> shell(new LayerShell(std::move(wayland), display, true));
    // An own connection makes its own surfaces and buffers, so it also needs the compositor,
    // shared memory and at least one output. If any is missing the result is nullptr, and the
    // destructor lets go of what was bound.
    if (shell->shell_ == nullptr || !shell->pointer_ || !shell->compositor_ || !shell->shm_ || shell->outputs_.empty())
        return nullptr;
    return shell;
}

LayerShell::LayerShell(std::unique_ptr<WaylandLibrary> wayland, wl_display* display, bool own)
    : wayland_(std::move(wayland)), display_(display), own_(own) {
    wayland::LinkProtocols(*wayland_);
    queue_ = wayland_->createQueue(display_);
    // Objects made by a request inherit their factory's queue, so everything bound through this
    // registry, and its events, belongs to queue_.
    registry_ = RequestOnQueue(reinterpret_cast<wl_proxy*>(display_), wayland::GetRegistry, {WireNewId()},
                               wayland_->registry, 1);
    static const wayland::RegistryListener listener{Announced, Withdrawn};
    wayland_->addListener(registry_, Handlers(listener), this);
    // In the first round trip, Announced runs for each global present. Outputs are added without
    // logical listeners, because the output manager may be announced after some outputs.
    Roundtrip();
    // From here on, AddOutput follows the logical place of any output announced later.
    announced_ = true;
    // The pointer needs the seat, and the relative pointer manager if one was bound, so it waits
    // for the first round trip.
    if (seat_ != nullptr) pointer_ = std::make_unique<LayerPointer>(*this, seat_, seatVersion_, relativePointers_);
    for (const auto& record : outputs_) FollowLogicalPlace(*record);
    // The second round trip brings the first geometry, mode, scale and logical place of each
    // output before the constructor returns.
    Roundtrip();
    // Besides the round trips, this is where events already queued here are run.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        Dispatch();
        // Qt sends what was asked on its own connection; this one is the
        // program's to send.
        if (own_) Flush();
    });
    // Only an own connection needs its socket watched. Qt reads its own socket.
    if (!own_) return;
    reader_ = std::make_unique<QSocketNotifier>(wayland_->fd(display_), QSocketNotifier::Read);
    QObject::connect(reader_.get(), &QSocketNotifier::activated, this, [this] { Read(); });
}

LayerShell::~LayerShell() {
    // The notifier and the pointer go first, so no read or pointer handling runs against proxies
    // that are about to be destroyed.
    reader_.reset();
    pointer_.reset();
    for (const auto& record : outputs_) {
        if (record->logical != nullptr) wayland_->Destroy(record->logical, wayland::DestroyLogicalOutput);
        // An output bound at a version that has release is released by that request; an older one
        // only has its proxy destroyed.
        if (wayland_->version(record->output) >= wayland::ReleaseOutputSince)
            wayland_->Destroy(record->output, wayland::ReleaseOutput);
        else wayland_->destroyProxy(record->output);
    }
    for (wl_proxy* proxy : {shell_, seat_, relativePointers_, compositor_, shm_, logicalOutputs_, registry_})
        if (proxy != nullptr) wayland_->destroyProxy(proxy);
    // The flush sends the destroy and release requests before the queue goes. The display is
    // closed only if this object opened it.
    Flush();
    wayland_->destroyQueue(queue_);
    if (own_) wayland_->displayDisconnect(display_);
}

void LayerShell::Announced(void* data, wl_proxy* registry, std::uint32_t name, const char* interface,
                           std::uint32_t version) {
    auto* self = static_cast<LayerShell*>(data);
    const WaylandLibrary& wayland = *self->wayland_;
    // Binds at the lower of the offered and wanted versions. For example, a global offered at 3
    // and wanted at 5 binds at 3, and that version is returned beside the proxy.
    const auto bind = [&](const wl_interface& kind, std::uint32_t wanted) {
        const std::uint32_t bound = std::min(version, wanted);
        return std::pair(wayland.Request(registry, wayland::Bind,
                                         {WireUint(name), WireString(kind.name), WireUint(bound), WireNewId()}, &kind,
                                         bound),
                         bound);
    };
    const auto is = [&](const wl_interface& kind) { return std::strcmp(interface, kind.name) == 0; };
    // Only the first announcement of each global is bound. A repeat falls through the checks below
    // and matches nothing unless it is an output.
    if (is(wayland::LayerShell) && self->shell_ == nullptr) {
        std::tie(self->shell_, self->shellVersion_) = bind(wayland::LayerShell, wayland::LayerShell.version);
    } else if (is(wayland::RelativePointerManager) && !self->relativePointers_) {
        self->relativePointers_ = bind(wayland::RelativePointerManager, 1).first;
    } else if (is(*wayland.seat) && self->seat_ == nullptr) {
        std::tie(self->seat_, self->seatVersion_) = bind(*wayland.seat, wayland::PointerFramesSince);
    } else if (!self->own_) {
        return;
    } else if (is(*wayland.compositor) && self->compositor_ == nullptr) {
        std::tie(self->compositor_, self->compositorVersion_) = bind(*wayland.compositor, wayland::DamageBufferSince);
    } else if (is(*wayland.shm) && self->shm_ == nullptr) {
        self->shm_ = bind(*wayland.shm, 1).first;
    } else if (is(wayland::OutputManager) && self->logicalOutputs_ == nullptr) {
        self->logicalOutputs_ = bind(wayland::OutputManager, wayland::OutputManager.version).first;
    } else if (is(*wayland.output)) {
        // Every output is bound, however many there are, each under its registry name so that
        // Withdrawn can find it.
        self->AddOutput(name, version);
    }
}

void LayerShell::AddOutput(std::uint32_t name, std::uint32_t version) {
    auto record = std::make_unique<OutputRecord>();
    record->shell = this;
    record->name = name;
    // Bound no higher than the release version, which the destructor checks before choosing how to
    // let go.
    const std::uint32_t bound = std::min(version, wayland::ReleaseOutputSince);
    record->output = wayland_->Request(
        registry_, wayland::Bind, {WireUint(name), WireString(wayland_->output->name), WireUint(bound), WireNewId()},
        wayland_->output, bound);
    // The record's address is the listener data. Records are held by unique_ptr, so the address
    // stays valid as the vector grows.
    wayland_->addListener(record->output, Handlers(OutputEvents), record.get());
    // Before the manager is known, this waits for the round trip that
    // follows the first.
    if (announced_) FollowLogicalPlace(*record);
    outputs_.push_back(std::move(record));
}

void LayerShell::FollowLogicalPlace(OutputRecord& record) {
    // Both the constructor and AddOutput may reach an output, so this check keeps a record from
    // getting a second logical object.
    if (logicalOutputs_ == nullptr || record.logical != nullptr) return;
    record.logical = wayland_->Request(logicalOutputs_, wayland::GetLogicalOutput,
                                       {WireNewId(), WireObject(record.output)}, &wayland::LogicalOutput,
                                       wayland_->version(logicalOutputs_));
    // The record is the data here too, so these events fill the same pending facts as the
    // wl_output ones.
    wayland_->addListener(record.logical, Handlers(LogicalOutputEvents), &record);
}

void LayerShell::Withdrawn(void* data, wl_proxy*, std::uint32_t name) {
    auto* self = static_cast<LayerShell*>(data);
    const auto gone = std::find_if(self->outputs_.begin(), self->outputs_.end(),
                                   [&](const auto& record) { return record->name == name; });
    // Names of globals that are not kept outputs are ignored.
    if (gone == self->outputs_.end()) return;
    if ((*gone)->logical != nullptr) self->wayland_->Destroy((*gone)->logical, wayland::DestroyLogicalOutput);
    self->wayland_->destroyProxy((*gone)->output);
    self->outputs_.erase(gone);
    // A withdrawal has no done of its own, so listeners are told at once.
    if (self->outputsChanged_) self->outputsChanged_();
}

std::vector<LayerShell::Output> LayerShell::Outputs() const {
    std::vector<Output> outputs;
    for (const auto& record : outputs_)
        outputs.push_back({record->output, record->name, record->Area(), std::max(1, record->current.scale)});
    return outputs;
}

wl_proxy* LayerShell::RequestOnQueue(wl_proxy* proxy, std::uint32_t opcode,
                                     std::initializer_list<wl_argument> arguments, const wl_interface* makes,
                                     std::uint32_t version) const {
    // The wrapper sets the queue for this one request. The new object gets queue_, while the
    // original proxy, which may be Qt's, keeps its own queue.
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
    // Flushed at once, so the compositor gets the request now rather than at the next wait.
    Flush();
    return callback;
}

void LayerShell::Dispatch() const {
    // On Qt's connection a failure is left to Qt, which owns the display. Only an own connection
    // ends the program here.
    if (wayland_->dispatchQueuePending(display_, queue_) < 0 && own_) Broken();
}

void LayerShell::Roundtrip() const {
    if (wayland_->roundtripQueue(display_, queue_) < 0 && own_) Broken();
}

void LayerShell::Flush() const { wayland_->flush(display_); }

// The compositor wrote on the connection of its own: nobody else reads it.
void LayerShell::Read() {
    while (wayland_->prepareReadQueue(display_, queue_) != 0) Dispatch();
    // The loop above first runs whatever waits on the queue, since prepare fails while events are
    // pending. Only then may this thread read the socket.
    if (wayland_->readEvents(display_) < 0) Broken();
    Dispatch();
}

void LayerShell::Broken() const {
    // Reports the errno the library recorded for the display, then ends the program. Broken is
    // noreturn, so its callers carry on only when the call succeeded.
    ReportErrorAndEnd("the Wayland connection broke: " + std::string(std::strerror(wayland_->error(display_))));
}

}  // namespace orvalen

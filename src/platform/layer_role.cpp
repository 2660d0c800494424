/*
 * Ties a surface to a layer-shell role on the shell's own queue. Give builds the role, sets its
 * anchor, zone, keyboard mode, size and margins, then commits and makes one round trip. Ask later
 * sends only the parts that changed. Every commit gets a sync callback, and these queue up in
 * answers_. Confirmed pops the callbacks in order and reports the asked corner only when none is
 * left. Drop destroys the callbacks and the role. Closed drops the role and tells the owner later
 * through a queued call on the context.
 */
#include "platform/layer_role.h"

#include "platform/layer_pointer.h"
#include "platform/layer_shell.h"

namespace orvalen {
namespace {

// Sent as the namespace argument of every role given here.
constexpr char Namespace[] = "orvalen";
// Neither takes room from others nor gives way to anybody's.
constexpr std::int32_t NoExclusiveZone = -1;

}  // namespace

LayerRole::LayerRole(LayerShell& shell, QObject& context, wayland::Layer layer, bool keyboard, Listener listener)
    : shell_(shell), context_(context), layer_(layer), keyboard_(keyboard), listener_(std::move(listener)) {
    // Paired with Forget in the destructor, which comes before Drop there.
    shell_.Pointer().Track(*this);
}

LayerRole::~LayerRole() {
    shell_.Pointer().Forget(*this);
    Drop();
}

void LayerRole::Give(wl_proxy* surface, wl_proxy* output, PixelPoint origin, const PixelRect& place) {
    // A second Give replaces the earlier role and throws away its waiting callbacks.
    Drop();
    const WaylandLibrary& wayland = shell_.Wayland();
    surface_ = surface;
    origin_ = origin;
    // Made on the shell's own queue, so its configure and closed events run in that queue's
    // Dispatch or Roundtrip, not in Qt's.
    role_ = shell_.RequestOnQueue(
        shell_.Shell(), wayland::GetLayerSurface,
        {WireNewId(), WireObject(surface_), WireObject(output), WireUint(layer_), WireString(Namespace)},
        &wayland::LayerSurface, shell_.ShellVersion());
    static const wayland::LayerSurfaceListener listener{Configured, Closed};
    wayland.addListener(role_, Handlers(listener), this);
    // With top and left anchored, the margins count from the output's corner, so a place turns
    // into output coordinates by subtracting origin.
    wayland.Request(role_, wayland::SetAnchor, {WireUint(wayland::AnchorTop | wayland::AnchorLeft)});
    wayland.Request(role_, wayland::SetExclusiveZone, {WireInt(NoExclusiveZone)});
    // On-demand keyboard is only asked of a shell bound at a version that has it. Otherwise, or
    // with keyboard false, NoKeyboard is sent.
    const bool onDemand = keyboard_ && shell_.ShellVersion() >= wayland::KeyboardOnDemandSince;
    wayland.Request(role_, wayland::SetKeyboardInteractivity,
                    {WireUint(onDemand ? wayland::KeyboardOnDemand : wayland::NoKeyboard)});
    Size(place);
    Margins(place);
    asked_ = place;
    Confirm();
    // The commit carries no buffer, so the compositor answers with a configure. The round trip
    // runs Configured on it before Give returns.
    shell_.Roundtrip();
}

void LayerRole::Ask(const PixelRect& place) {
    // Nothing is sent for the same place, so no commit or sync follows and Moving keeps its value.
    if (role_ == nullptr || place == asked_) return;
    // From {left 10, top 20, 100×50} to {30, 20, 100×50}, only SetMargin is sent.
    if (place.width != asked_.width || place.height != asked_.height) Size(place);
    if (place.TopLeft() != asked_.TopLeft()) Margins(place);
    asked_ = place;
    Confirm();
}

void LayerRole::Drop() {
    const WaylandLibrary& wayland = shell_.Wayland();
    for (wl_proxy* answer : answers_) wayland.destroyProxy(answer);
    answers_.clear();
    // The destroyed callbacks will never answer, so confirmed_ catches up with sent_. Without it,
    // Moving would stay true and no place would be reported again.
    confirmed_ = sent_;
    surface_ = nullptr;
    // A Drop before any Give, or a second one, stops here once the callbacks are cleared.
    if (role_ == nullptr) return;
    wayland.Destroy(role_, wayland::DestroyLayerSurface);
    role_ = nullptr;
    shell_.Flush();
}

void LayerRole::Size(const PixelRect& place) const {
    shell_.Wayland().Request(
        role_, wayland::SetSize,
        {WireUint(static_cast<std::uint32_t>(place.width)), WireUint(static_cast<std::uint32_t>(place.height))});
}

void LayerRole::Margins(const PixelRect& place) const {
    // Margins go in the order top, right, bottom, left. With origin (1920,0) and place left 2000,
    // top 40, top is 40 and left is 80, and the unanchored right and bottom stay 0.
    shell_.Wayland().Request(role_, wayland::SetMargin,
                             {WireInt(place.top - origin_.y), WireInt(0), WireInt(0), WireInt(place.left - origin_.x)});
}

// The change applies with a commit of the surface; the compositor's
// answer to the sync that follows says it has.
void LayerRole::Confirm() {
    shell_.Wayland().Request(surface_, wayland::Commit, {});
    ++sent_;
    static const wayland::CallbackListener listener{Confirmed};
    // Sync flushes the commit. Answers come back in the order sent, so Confirmed pops the front.
    answers_.push_back(shell_.Sync(listener, this));
}

void LayerRole::Configured(void* data, wl_proxy* layer, std::uint32_t serial, std::uint32_t, std::uint32_t) {
    auto* self = static_cast<LayerRole*>(data);
    // The width and height offered are ignored, since the size comes from Size. Only the serial is
    // acknowledged.
    self->shell_.Wayland().Request(layer, wayland::AckConfigure, {WireUint(serial)});
}

void LayerRole::Closed(void* data, wl_proxy*) {
    auto* self = static_cast<LayerRole*>(data);
    // Dropped at once inside the dispatch, so nothing more goes to the closed role. The owner
    // hears of it later, from the event loop.
    self->Drop();
    if (self->listener_.closed)
        QMetaObject::invokeMethod(&self->context_, self->listener_.closed, Qt::QueuedConnection);
}

void LayerRole::Confirmed(void* data, wl_proxy* callback, std::uint32_t) {
    auto* self = static_cast<LayerRole*>(data);
    self->shell_.Wayland().destroyProxy(callback);
    self->answers_.pop_front();
    ++self->confirmed_;
    // A later change with no answer yet means the compositor may not be at asked_. With sent_ 5
    // and confirmed_ 4 after this answer, nothing is reported until the fifth.
    if (self->Moving()) return;
    self->standing_ = self->asked_.TopLeft();
    if (!self->listener_.stands) return;
    // The callback and the corner are captured by value, so an Ask or Drop before the queued call
    // runs does not change what is told.
    QMetaObject::invokeMethod(
        &self->context_, [stands = self->listener_.stands, at = self->standing_] { stands(at); }, Qt::QueuedConnection);
}

}  // namespace orvalen

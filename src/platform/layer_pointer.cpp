#include "platform/layer_pointer.h"

#include <QObject>
#include <algorithm>
#include <utility>

#include "platform/layer_role.h"
#include "platform/layer_shell.h"
#include "platform/wayland_protocol.h"

namespace orvalen {
namespace {

// Enough for the events of a few frames.
constexpr std::size_t SightingsKept = 64;

// Whether a time of the compositor's came no later than another, across
// the wrap of its 32-bit milliseconds.
bool NoLater(std::uint32_t time, std::uint32_t than) { return static_cast<std::int32_t>(than - time) >= 0; }

}  // namespace

LayerPointer::LayerPointer(const LayerShell& shell, wl_proxy* seat, std::uint32_t seatVersion,
                           wl_proxy* relativePointers)
    : shell_(shell), relativePointers_(relativePointers), frames_(seatVersion >= wayland::PointerFramesSince) {
    static const wayland::SeatListener seatListener{Capabilities, [](void*, wl_proxy*, const char*) {}};
    shell_.Wayland().addListener(seat, Handlers(seatListener), this);
}

LayerPointer::~LayerPointer() {
    cursor_.reset();
    Release();
}

void LayerPointer::Release() {
    const WaylandLibrary& wayland = shell_.Wayland();
    if (relative_ != nullptr) wayland.Destroy(relative_, wayland::DestroyRelativePointer);
    if (pointer_ != nullptr) {
        if (wayland.version(pointer_) >= 3) wayland.Destroy(pointer_, wayland::ReleasePointer);
        else wayland.destroyProxy(pointer_);
    }
    relative_ = nullptr;
    pointer_ = nullptr;
    focus_ = nullptr;
    held_ = 0;
    frame_.clear();
}

void LayerPointer::Track(const LayerRole& role, Hearer hearer) { surfaces_.push_back({&role, std::move(hearer)}); }

void LayerPointer::Hear(const LayerRole& role, Hearer hearer) {
    for (Tracked& tracked : surfaces_)
        if (tracked.role == &role) tracked.hearer = std::move(hearer);
}

void LayerPointer::ShowCursor(std::uint32_t serial, int scale) {
    if (pointer_ == nullptr) return;
    if (!cursor_ || cursor_->Scale() != scale) cursor_ = PointerCursor::Load(shell_, scale);
    if (cursor_) cursor_->Show(pointer_, serial);
}

void LayerPointer::Forget(const LayerRole& role) {
    std::erase_if(surfaces_, [&](const Tracked& tracked) { return tracked.role == &role; });
    if (focus_ == &role) focus_ = nullptr;
}

// A seat whose pointer went (its last device) and came back gives a new one.
void LayerPointer::Capabilities(void* data, wl_proxy* seat, std::uint32_t capabilities) {
    auto* self = static_cast<LayerPointer*>(data);
    const bool pointer = (capabilities & wayland::PointerCapability) != 0;
    if (!pointer) self->Release();
    if (self->pointer_ != nullptr || !pointer) return;
    const WaylandLibrary& wayland = self->shell_.Wayland();
    self->pointer_ = wayland.Request(seat, wayland::GetPointer, {WireNewId()}, wayland.pointer, wayland.version(seat));
    static const wayland::PointerListener pointerListener{
        Entered,
        Left,
        Moved,
        Button,
        [](void*, wl_proxy*, std::uint32_t, std::uint32_t, wl_fixed_t) {},
        Frame,
        [](void*, wl_proxy*, std::uint32_t) {},
        [](void*, wl_proxy*, std::uint32_t, std::uint32_t) {},
        [](void*, wl_proxy*, std::uint32_t, std::int32_t) {},
    };
    wayland.addListener(self->pointer_, Handlers(pointerListener), self);
    if (self->relativePointers_ == nullptr) return;
    self->relative_ = wayland.Request(self->relativePointers_, wayland::GetRelativePointer,
                                      {WireNewId(), WireObject(self->pointer_)}, &wayland::RelativePointer, 1);
    static const wayland::RelativePointerListener relativeListener{RelativeMotion};
    wayland.addListener(self->relative_, Handlers(relativeListener), self);
}

void LayerPointer::Entered(void* data, wl_proxy*, std::uint32_t serial, wl_proxy* surface, wl_fixed_t x, wl_fixed_t y) {
    auto* self = static_cast<LayerPointer*>(data);
    const auto found = std::find_if(self->surfaces_.begin(), self->surfaces_.end(),
                                    [&](const Tracked& tracked) { return tracked.role->Surface() == surface; });
    self->focus_ = found != self->surfaces_.end() ? found->role : nullptr;
    self->local_ = {wl_fixed_to_double(x), wl_fixed_to_double(y)};
    self->held_ = 0;
    self->quiet_.reset();
    self->frame_.push_back({Heard::Entered, self->lastTime_, serial, false});
    self->Sight(self->lastTime_);
    if (!self->frames_) self->EndFrame();
}

// A release and the leave that follows it can share a frame: what came
// before the leave is told first.
void LayerPointer::Left(void* data, wl_proxy*, std::uint32_t, wl_proxy*) {
    auto* self = static_cast<LayerPointer*>(data);
    self->Tell();
    self->focus_ = nullptr;
    self->held_ = 0;
}

void LayerPointer::Moved(void* data, wl_proxy*, std::uint32_t time, wl_fixed_t x, wl_fixed_t y) {
    auto* self = static_cast<LayerPointer*>(data);
    self->local_ = {wl_fixed_to_double(x), wl_fixed_to_double(y)};
    self->frameMoved_ = true;
    self->frame_.push_back({Heard::Moved, time, 0, self->held_ > 0});
    if (!self->frames_) self->EndFrame();
    self->Sight(time);
}

// The place a button goes with is the one it was pressed or let go at.
void LayerPointer::Button(void* data, wl_proxy*, std::uint32_t serial, std::uint32_t time, std::uint32_t,
                          std::uint32_t state) {
    auto* self = static_cast<LayerPointer*>(data);
    self->Sight(time);
    if (state != wayland::ButtonPressed) {
        self->frame_.push_back({Heard::Released, time, serial, self->held_ > 0});
        self->held_ = std::max(0, self->held_ - 1);
    } else {
        if (self->held_++ == 0 && self->focus_ != nullptr) {
            self->pressedAt_ = self->focus_->StandsAt();
            self->quiet_.reset();
        }
        self->frame_.push_back({Heard::Pressed, time, serial, true});
    }
    if (!self->frames_) self->EndFrame();
}

void LayerPointer::Frame(void* data, wl_proxy*) { static_cast<LayerPointer*>(data)->EndFrame(); }

void LayerPointer::RelativeMotion(void* data, wl_proxy*, std::uint32_t, std::uint32_t, wl_fixed_t dx, wl_fixed_t dy,
                                  wl_fixed_t, wl_fixed_t) {
    auto* self = static_cast<LayerPointer*>(data);
    self->motionSinceQuiet_.x += wl_fixed_to_double(dx);
    self->motionSinceQuiet_.y += wl_fixed_to_double(dy);
    self->frameRelative_ = true;
}

void LayerPointer::EndFrame() {
    // Without frames a motion and its relative motion cannot be paired.
    if (frameMoved_ && (!frameRelative_ || !frames_)) motionUnknown_ = true;
    Learn();
    frameMoved_ = false;
    frameRelative_ = false;
    Tell();
}

// Two quiet frames of one held drag show the rule: between them the
// surface moved by its confirmed places, and the pointer by its own motion.
void LayerPointer::Learn() {
    if (focus_ == nullptr || held_ == 0) {
        quiet_.reset();
        motionSinceQuiet_ = {};
        motionUnknown_ = false;
        return;
    }
    if (focus_->Moving()) return;
    const PixelPoint standing = focus_->StandsAt();
    if (quiet_) {
        rule_.Learn({{local_.x - quiet_->local.x, local_.y - quiet_->local.y},
                     motionSinceQuiet_,
                     {standing.x - quiet_->standing.x, standing.y - quiet_->standing.y},
                     !motionUnknown_});
    }
    quiet_ = Quiet{local_, standing};
    motionSinceQuiet_ = {};
    motionUnknown_ = false;
}

// The frame's events to the hearer of the surface they were on, from the
// event loop: a hearer may run anything, this queue's dispatch too. Each
// at the place the last position gives by the rule for the buttons held
// when it came: a release at the place it was held at.
void LayerPointer::Tell() {
    const std::vector<Event> events = std::exchange(frame_, {});
    if (focus_ == nullptr || events.empty()) return;
    const auto tracked = std::find_if(surfaces_.begin(), surfaces_.end(),
                                      [&](const Tracked& candidate) { return candidate.role == focus_; });
    if (tracked == surfaces_.end() || !tracked->hearer) return;
    int held = held_;
    // The buttons held after each event, counted back from the frame's end.
    std::vector<Heard> heard(events.size());
    for (std::size_t i = events.size(); i-- > 0;) {
        const DesktopPoint at = rule_.OnDesktop(local_, events[i].held, pressedAt_, focus_->StandsAt());
        heard[i] = {events[i].kind, at, events[i].time, events[i].serial, held > 0};
        if (events[i].kind == Heard::Pressed) held = std::max(0, held - 1);
        else if (events[i].kind == Heard::Released) ++held;
    }
    QObject* context = tracked->role->Context();
    QMetaObject::invokeMethod(
        context,
        [hearer = tracked->hearer, heard = std::move(heard)] {
            for (const Heard& one : heard) hearer(one);
        },
        Qt::QueuedConnection);
}

void LayerPointer::Sight(std::uint32_t time) {
    lastTime_ = time;
    std::optional<DesktopPoint> point;
    if (focus_ != nullptr) point = rule_.OnDesktop(local_, held_ > 0, pressedAt_, focus_->StandsAt());
    sightings_.push_back({time, point});
    if (sightings_.size() > SightingsKept) sightings_.pop_front();
}

std::optional<DesktopPoint> LayerPointer::OnDesktopAt(std::uint32_t time) {
    shell_.Dispatch();
    for (auto seen = sightings_.rbegin(); seen != sightings_.rend(); ++seen)
        if (NoLater(seen->time, time)) return seen->point;
    if (focus_ == nullptr) return std::nullopt;
    return rule_.OnDesktop(local_, held_ > 0, pressedAt_, focus_->StandsAt());
}

}  // namespace orvalen

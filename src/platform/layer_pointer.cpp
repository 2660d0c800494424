#include "platform/layer_pointer.h"

#include <algorithm>

#include "platform/layer_shell.h"
#include "platform/layer_surface.h"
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
    const WaylandLibrary& wayland = shell_.Wayland();
    if (relative_ != nullptr) wayland.Destroy(relative_, wayland::DestroyRelativePointer);
    if (pointer_ != nullptr) {
        if (wayland.version(pointer_) >= 3) wayland.Destroy(pointer_, wayland::ReleasePointer);
        else wayland.destroyProxy(pointer_);
    }
}

void LayerPointer::Forget(const LayerSurface& surface) {
    std::erase(surfaces_, &surface);
    if (focus_ == &surface) focus_ = nullptr;
}

void LayerPointer::Capabilities(void* data, wl_proxy* seat, std::uint32_t capabilities) {
    auto* self = static_cast<LayerPointer*>(data);
    if (self->pointer_ != nullptr || (capabilities & wayland::PointerCapability) == 0) return;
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

void LayerPointer::Entered(void* data, wl_proxy*, std::uint32_t, wl_proxy* surface, wl_fixed_t x, wl_fixed_t y) {
    auto* self = static_cast<LayerPointer*>(data);
    const auto found = std::find_if(self->surfaces_.begin(), self->surfaces_.end(),
                                    [&](const LayerSurface* layer) { return layer->Surface() == surface; });
    self->focus_ = found != self->surfaces_.end() ? *found : nullptr;
    self->local_ = {wl_fixed_to_double(x), wl_fixed_to_double(y)};
    self->held_ = 0;
    self->quiet_.reset();
    self->Sight(self->lastTime_);
}

void LayerPointer::Left(void* data, wl_proxy*, std::uint32_t, wl_proxy*) {
    auto* self = static_cast<LayerPointer*>(data);
    self->focus_ = nullptr;
    self->held_ = 0;
}

void LayerPointer::Moved(void* data, wl_proxy*, std::uint32_t time, wl_fixed_t x, wl_fixed_t y) {
    auto* self = static_cast<LayerPointer*>(data);
    self->local_ = {wl_fixed_to_double(x), wl_fixed_to_double(y)};
    if (!self->frames_) self->EndFrame();
    self->Sight(time);
}

// The place a button goes with is the one it was pressed or let go at.
void LayerPointer::Button(void* data, wl_proxy*, std::uint32_t, std::uint32_t time, std::uint32_t,
                          std::uint32_t state) {
    auto* self = static_cast<LayerPointer*>(data);
    self->Sight(time);
    if (state != wayland::ButtonPressed) {
        self->held_ = std::max(0, self->held_ - 1);
        return;
    }
    if (self->held_++ == 0 && self->focus_ != nullptr) {
        self->pressedAt_ = self->focus_->StandsAt();
        self->quiet_.reset();
    }
    if (!self->frames_) self->EndFrame();
}

void LayerPointer::Frame(void* data, wl_proxy*) { static_cast<LayerPointer*>(data)->EndFrame(); }

void LayerPointer::RelativeMotion(void* data, wl_proxy*, std::uint32_t, std::uint32_t, wl_fixed_t dx, wl_fixed_t dy,
                                  wl_fixed_t, wl_fixed_t) {
    auto* self = static_cast<LayerPointer*>(data);
    self->motionSinceQuiet_.x += wl_fixed_to_double(dx);
    self->motionSinceQuiet_.y += wl_fixed_to_double(dy);
}

// Two quiet frames of one held drag show the rule: between them the
// surface moved by its confirmed places, and the pointer by its own motion.
void LayerPointer::EndFrame() {
    if (focus_ == nullptr || held_ == 0) {
        quiet_.reset();
        motionSinceQuiet_ = {};
        return;
    }
    if (focus_->Moving()) return;
    const PixelPoint standing = focus_->StandsAt();
    if (quiet_) {
        rule_.Learn({{local_.x - quiet_->local.x, local_.y - quiet_->local.y},
                     motionSinceQuiet_,
                     {standing.x - quiet_->standing.x, standing.y - quiet_->standing.y}});
    }
    quiet_ = Quiet{local_, standing};
    motionSinceQuiet_ = {};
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

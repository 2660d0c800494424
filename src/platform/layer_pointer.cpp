#include "platform/layer_pointer.h"

#include <algorithm>

#include "platform/layer_shell.h"
#include "platform/layer_surface.h"
#include "platform/wayland_protocol.h"

namespace orvalen {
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
}

void LayerPointer::Left(void* data, wl_proxy*, std::uint32_t, wl_proxy*) {
    auto* self = static_cast<LayerPointer*>(data);
    self->focus_ = nullptr;
    self->held_ = 0;
}

void LayerPointer::Moved(void* data, wl_proxy*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
    auto* self = static_cast<LayerPointer*>(data);
    self->local_ = {wl_fixed_to_double(x), wl_fixed_to_double(y)};
    if (!self->frames_) self->EndFrame();
}

void LayerPointer::Button(void* data, wl_proxy*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t state) {
    auto* self = static_cast<LayerPointer*>(data);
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

std::optional<DesktopPoint> LayerPointer::OnDesktop() {
    shell_.Dispatch();
    if (focus_ == nullptr) return std::nullopt;
    return rule_.OnDesktop(local_, held_ > 0, pressedAt_, focus_->StandsAt());
}

}  // namespace orvalen

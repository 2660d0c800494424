#pragma once

// A window of the clock's as a layer surface: anchored to the top-left
// corner of its output, its margins the window's place less the output's
// origin, with no exclusive zone of its own and none of anybody else's
// (exclusive zone -1, so that no panel pushes it). Every change of place or
// size is confirmed by the compositor before it is told as where the
// window stands; a change of output makes the surface anew on the new one.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "common/pixel_rect.h"
#include "platform/wayland_protocol.h"
#include "shell/pointer_routing.h"

class QScreen;

namespace orvalen {

class LayerShell;

class LayerSurface final {
public:
    // What the window's owner hears, from the event loop: each place the
    // compositor confirmed, and that the compositor took the surface away
    // (its output went).
    struct Listener {
        std::function<void(PixelPoint)> stands;
        std::function<void()> closed;
    };

    LayerSurface(LayerShell& shell, QWidget& window, wayland::Layer layer, bool keyboard, Listener listener);
    ~LayerSurface();
    LayerSurface(const LayerSurface&) = delete;
    LayerSurface& operator=(const LayerSurface&) = delete;

    // Shows the window at the place, on the output whose whole area is
    // given (the primary one without it), or brings it there.
    void Present(const PixelRect& place, const std::optional<PixelRect>& output);
    void Hide();

    wl_proxy* Surface() const { return surface_; }
    PixelPoint StandsAt() const { return standing_; }
    // A change sent and not yet confirmed.
    bool Moving() const { return confirmed_ != sent_; }

private:
    static void Configured(void* data, wl_proxy* layer, std::uint32_t serial, std::uint32_t width,
                           std::uint32_t height);
    static void Closed(void* data, wl_proxy* layer);
    static void Confirmed(void* data, wl_proxy* callback, std::uint32_t);
    void MakeOn(QScreen* screen, const PixelRect& place);
    void GiveRole(const PixelRect& place);
    void DropRole();
    void Send(const PixelRect& place);
    void Margins(const PixelRect& place) const;
    void Size(const PixelRect& place) const;
    void Confirm();

    LayerShell& shell_;
    QWidget& window_;
    wayland::Layer layer_;
    bool keyboard_;
    Listener listener_;
    QPointer<QScreen> screen_;
    PixelPoint origin_;
    wl_proxy* surface_ = nullptr;
    wl_proxy* role_ = nullptr;
    PixelRect asked_;
    PixelPoint standing_;
    // Changes sent and confirmed, counted, and the compositor's answers
    // still to come.
    std::uint32_t sent_ = 0;
    std::uint32_t confirmed_ = 0;
    std::deque<wl_proxy*> answers_;
};

}  // namespace orvalen

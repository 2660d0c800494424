#pragma once

// A surface's role as a layer surface: anchored to the top-left corner of
// an output, its margins the window's place less the output's origin, with
// no exclusive zone of its own and none of anybody else's (exclusive zone
// -1, so that no panel pushes it). Every change of place or size is
// committed and followed by a sync, whose answer confirms it; only the
// place of the last change, once confirmed, is told as where the surface
// stands.

#include <QObject>
#include <cstdint>
#include <deque>
#include <functional>

#include "common/pixel_rect.h"
#include "platform/wayland_protocol.h"

namespace orvalen {

class LayerShell;

class LayerRole final {
public:
    // What the role's owner hears, from the event loop (in the context's
    // thread, and never once the context is gone): each place the
    // compositor confirmed, and that the compositor took the role away (its
    // output went), after which the role is dropped.
    struct Listener {
        std::function<void(PixelPoint)> stands;
        std::function<void()> closed;
    };

    LayerRole(LayerShell& shell, QObject& context, wayland::Layer layer, bool keyboard, Listener listener);
    ~LayerRole();
    LayerRole(const LayerRole&) = delete;
    LayerRole& operator=(const LayerRole&) = delete;

    // Gives the surface the role on the output, whose top-left corner on
    // the desktop is origin, at the place. Before the surface's first
    // buffer: the compositor answers with the surface's size, which is
    // acknowledged before this returns.
    void Give(wl_proxy* surface, wl_proxy* output, PixelPoint origin, const PixelRect& place);
    // Asks for a new place or size, which the surface's next commit applies.
    void Ask(const PixelRect& place);
    void Drop();

    bool Given() const { return role_ != nullptr; }
    QObject* Context() const { return &context_; }
    wl_proxy* Surface() const { return surface_; }
    const PixelRect& Asked() const { return asked_; }
    PixelPoint StandsAt() const { return standing_; }
    // A change sent and not yet confirmed.
    bool Moving() const { return confirmed_ != sent_; }

private:
    static void Configured(void* data, wl_proxy* layer, std::uint32_t serial, std::uint32_t width,
                           std::uint32_t height);
    static void Closed(void* data, wl_proxy* layer);
    static void Confirmed(void* data, wl_proxy* callback, std::uint32_t);
    void Margins(const PixelRect& place) const;
    void Size(const PixelRect& place) const;
    void Confirm();

    LayerShell& shell_;
    QObject& context_;
    wayland::Layer layer_;
    bool keyboard_;
    Listener listener_;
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

/*
 * Shows a window as a Wayland layer surface: the surface takes its place, Qt's window its size,
 * and pointer events get desktop positions from the layer path's pointer.
 */
#include "platform/layer_presenter.h"

#include "face/pictures.h"
#include "platform/layer_pointer.h"
#include "platform/layer_shell.h"
#include "platform/qt_geometry.h"

namespace orvalen {
namespace {

LayerRole::Listener ListenerOf(WindowEvents events) {
    // Each place the surface confirms is passed on as a standing, when anyone listens.
    auto stands = [stands = std::move(events.stands)](PixelPoint place) {
        if (stands) stands({place, false, std::nullopt});
    };
    return {std::move(stands), std::move(events.closed)};
}

}  // namespace

LayerPresenter::LayerPresenter(LayerShell& shell, QWidget& window, wayland::Layer layer, bool keyboard,
                               WindowEvents events)
    : window_(window), shell_(shell), surface_(shell, window, layer, keyboard, ListenerOf(std::move(events))) {}

// Qt's window takes the size, which its buffers then have; the surface
// takes the place.
void LayerPresenter::Show(const PixelRect& place, const std::optional<PixelRect>& screen) {
    if (request_.Ask(place)) window_.setFixedSize(place.width, place.height);
    surface_.Present(place, screen);
}

void LayerPresenter::Hide() { surface_.Hide(); }

int LayerPresenter::Density() const { return DensityFor(window_.devicePixelRatio()); }

DesktopPoint LayerPresenter::PointerOf(const QMouseEvent& event, const PixelRect&) const {
    // Qt's timestamp cut to 32 bits matches the compositor's wrapping milliseconds.
    const auto time = static_cast<std::uint32_t>(event.timestamp());
    if (const std::optional<DesktopPoint> pointer = shell_.Pointer().OnDesktopAt(time)) return *pointer;
    // While the pointer was on no clock surface at that time, Qt's own global position stands.
    return {event.globalPosition().x(), event.globalPosition().y()};
}

}  // namespace orvalen

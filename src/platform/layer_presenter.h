#pragma once

#include "platform/layer_surface.h"
#include "platform/window_presenter.h"
#include "shell/place_request.h"

namespace orvalen {

class LayerShell;

// A window Qt draws as a layer surface, which stands at its own place on
// its output and hears the pointer through Qt, asking the layer path's own
// pointer where on the desktop it was: the dialog, and the clock where the
// program cannot open a connection of its own (LayerWindow). The window
// system moves nothing of it.
class LayerPresenter final : public WindowPresenter {
public:
    LayerPresenter(LayerShell& shell, QWidget& window, wayland::Layer layer, bool keyboard, WindowEvents events);

    void Show(const PixelRect& place, const std::optional<PixelRect>& screen) override;
    void Hide() override;
    bool Shown() const override { return window_.isVisible(); }
    // Where the layer's own pointer says: Qt's global position is only a
    // guess here.
    DesktopPoint PointerOf(const QMouseEvent& event, const PixelRect& place) const override;
    bool StartSystemMove() override { return false; }
    int Density() const override;
    bool MovesMayBeLost() const override { return true; }

private:
    QWidget& window_;
    LayerShell& shell_;
    LayerSurface surface_;
    PlaceRequest request_;
};

}  // namespace orvalen

#pragma once

// A window Qt draws, as a layer surface (LayerRole): the dialog on the
// layer path. A change of output makes the surface anew on the new one.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "common/pixel_rect.h"
#include "platform/layer_role.h"

class QScreen;

namespace orvalen {

class LayerShell;

class LayerSurface final {
public:
    LayerSurface(LayerShell& shell, QWidget& window, wayland::Layer layer, bool keyboard, LayerRole::Listener listener);
    LayerSurface(const LayerSurface&) = delete;
    LayerSurface& operator=(const LayerSurface&) = delete;

    // Shows the window at the place, on the output whose whole area is
    // given (the primary one without it), or brings it there.
    void Present(const PixelRect& place, const std::optional<PixelRect>& output);
    void Hide();

private:
    void MakeOn(QScreen* screen, const PixelRect& place);
    void GiveRole(const PixelRect& place);

    QWidget& window_;
    LayerRole role_;
    QPointer<QScreen> screen_;
};

}  // namespace orvalen

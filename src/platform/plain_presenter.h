#pragma once

#include <QWidget>

#include "platform/window_presenter.h"
#include "shell/place_request.h"

namespace orvalen {

// A plain window, which the compositor places (Wayland) or which no window
// system places at all (Qt's offscreen platform): the program asks for its
// place, and a drag goes to the window system's own move where it takes
// one.
class PlainPresenter final : public WindowPresenter {
public:
    explicit PlainPresenter(QWidget& window) : window_(window) {}

    void Show(const PixelRect& place, const std::optional<PixelRect>& screen) override;
    void Hide() override;
    bool Shown() const override { return window_.isVisible(); }
    // From the window's own corner: a compositor that places windows tells
    // no program where on the desktop they stand, and Qt's global position
    // is only a guess there.
    DesktopPoint PointerOf(const QMouseEvent& event, const PixelRect& place) const override;
    bool StartSystemMove() override;
    // The screen's: Qt 6.4 on Wayland leaves a window's pixel ratio where it
    // was when its output's scale changes, until the window is made anew.
    int Density() const override;
    void ScreensRescaled() override;

private:
    QWidget& window_;
    PlaceRequest request_;
};

}  // namespace orvalen

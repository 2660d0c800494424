#pragma once

#include <QWidget>
#include <memory>

#include "platform/window_presenter.h"
#include "shell/place_request.h"

namespace orvalen {

class AttentionGuard;
class PlaceWatch;

// A window on X11, which the program places and which hears the pointer at
// its global position: that stays right while the window moves under it.
class X11Presenter : public WindowPresenter {
public:
    explicit X11Presenter(QWidget& window) : window_(window) {}

    void Hide() override;
    bool Shown() const override { return window_.isVisible(); }
    DesktopPoint PointerOf(const QMouseEvent& event, const PixelRect& place) const override;
    bool StartSystemMove() override;
    // Qt follows a change of the screen's scale on X11 (an XSETTINGS
    // daemon's Xft/DPI), and the window's pixel ratio with it.
    int Density() const override;

protected:
    QWidget& window_;
};

// The clock on X11: it asks for its client area's place only when the model
// leaves the place it asked for or heard of, hears from the X server every
// place the window manager puts it, and takes back any mark of attention a
// window manager sets on it.
class X11ClockPresenter final : public X11Presenter {
public:
    X11ClockPresenter(QWidget& window, WindowEvents events);
    ~X11ClockPresenter() override;

    void Show(const PixelRect& place, const std::optional<PixelRect>& screen) override;
    // Qt keeps the window's logical place and size at a new pixel ratio but
    // not its pixels: the next show asks for them again.
    void ScreensRescaled() override;
    void FirstFrameShown() override;

private:
    PlaceRequest request_;
    qreal ratio_ = 0;
    std::unique_ptr<PlaceWatch> watch_;
    std::unique_ptr<AttentionGuard> guard_;
};

// The dialog on X11: its frame, should a window manager give it one, goes
// to the form's place, asked again whenever it is elsewhere (Qt asks
// nothing of a window already there).
class X11DialogPresenter final : public X11Presenter {
public:
    using X11Presenter::X11Presenter;

    void Show(const PixelRect& place, const std::optional<PixelRect>& screen) override;
};

}  // namespace orvalen

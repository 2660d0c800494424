#pragma once

#include "platform_win32/windows_api.h"

#include <array>

#include "dialog/dialog_controls.h"
#include "platform_win32/device_scale.h"
#include "platform_win32/dialog_accessible.h"
#include "shell/clock_app.h"
#include "shell/place_request.h"
#include "shell/scaled_desktop.h"

namespace orvalen {

class PictureSet;

// The settings dialog on the screen: a frameless popup painted with its
// background picture, Windows' own option buttons and check boxes, without
// captions, over the words the picture paints, and the OK hot spot. It
// drags by its background only; everything it is told goes to the clock.
// Drawn at the scale of the monitor it opens on, and at the one Windows
// gives it when it goes onto another.
class SettingsDialog final {
public:
    // Owned by the clock's window: it stays above it and adds no button of
    // its own to the task bar.
    SettingsDialog(ClockApp& app, const SettingsForm& form, const PictureSet& pictures, const ScaledDesktop& desktop,
                   HWND owner);
    SettingsDialog(const SettingsDialog&) = delete;
    SettingsDialog& operator=(const SettingsDialog&) = delete;
    ~SettingsDialog();

    HWND Hwnd() const { return window_; }

    // Moves the window to the form's place while it shows.
    void Present();
    // Shows it there, in front, with the keyboard at the chosen style.
    void Show();

private:
    struct Control {
        HWND button = nullptr;
        WNDPROC buttonProcedure = nullptr;
        ControlKind kind = ControlKind::StyleButton;
        ControlAccessible* accessible = nullptr;  // made when first asked for
    };

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    static LRESULT CALLBACK ControlProcedure(HWND button, UINT message, WPARAM w, LPARAM l);
    LRESULT OnMessage(UINT message, WPARAM w, LPARAM l);
    HWND MakeControl(DialogControl control, bool checked);
    void Place();
    void Rescale(DeviceScale scale, const RECT& suggested);
    void Command(HWND control);
    void DrawOk(const DRAWITEMSTRUCT& item);
    void Activated(WPARAM w);
    void Pressed();
    void Released();
    void Paint();

    ClockApp& app_;
    const PictureSet& pictures_;
    const ScaledDesktop& desktop_;
    DeviceScale scale_;
    HWND window_ = nullptr;
    std::array<Control, DialogControlCount> controls_{};
    DialogAccessible* accessible_ = nullptr;  // made when first asked for
    // The control that has the keyboard, or had it when the dialog last
    // lost it.
    HWND focus_ = nullptr;
    // In device pixels.
    PlaceRequest request_;
    // The controls' ground, as the window's.
    HBRUSH ground_;
};

}  // namespace orvalen

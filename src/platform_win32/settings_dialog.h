#pragma once

#include "platform_win32/windows_api.h"

#include <array>

#include "dialog/dialog_controls.h"
#include "platform_win32/device_scale.h"
#include "shell/clock_app.h"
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
    SettingsDialog(ClockApp& app, const SettingsForm& form, const PictureSet& pictures, const ScaledDesktop& desktop);
    SettingsDialog(const SettingsDialog&) = delete;
    SettingsDialog& operator=(const SettingsDialog&) = delete;
    ~SettingsDialog();

    HWND handle() const { return window_; }

    // Moves the window to the form's place.
    void Present();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);
    HWND MakeControl(DialogControl control, bool checked);
    void Rescale(DeviceScale scale);
    void Command(HWND control);
    void Pressed();
    void Released();
    void Paint();

    ClockApp& app_;
    const PictureSet& pictures_;
    const ScaledDesktop& desktop_;
    DeviceScale scale_;
    HWND window_ = nullptr;
    std::array<HWND, DialogControlCount> controls_{};
    // The controls' ground, as the window's.
    HBRUSH ground_;
};

}  // namespace orvalen

#pragma once

// The clock's whole life, the same on every platform. It owns the
// settings, the drag values, the main form and the dialog's life, runs
// every handler at the error boundary, and then has the platform present
// both windows. A platform makes the windows, feeds events and time in
// through these calls, and shows what the models say.

#include <string>

#include "common/drag_values.h"
#include "shell/dialog_life.h"
#include "shell/error_boundary.h"
#include "shell/main_form.h"
#include "shell/ports.h"
#include "store/settings.h"

namespace orvalen {

class ClockApp final {
public:
    explicit ClockApp(const Ports& ports);
    ClockApp(const ClockApp&) = delete;
    ClockApp& operator=(const ClockApp&) = delete;

    // Starts the clock timer and loads the main form.
    void Start();

    void ClockTick();
    void RevealTick();

    // The pointer on the clock window, on the desktop.
    void PointerPressed(DesktopPoint pointer);
    void PointerMoved(DesktopPoint pointer);
    void PointerReleased(DesktopPoint pointer, bool buttonsStillHeld);
    void PointerDoubleClicked(DesktopPoint pointer);

    // What the strip's click and the double-click do, for the keyboard and
    // for assistive technology.
    void OpenSettings();
    void SaveAndClose();

    void WindowStandsAt(PlaceReport report);
    void ScreensChanged();
    void ClosedByWindowSystem();

    // The settings dialog: the pointer on its background, its controls,
    // its OK and a close of the window system.
    void DialogPointerPressed(DesktopPoint pointer);
    void DialogPointerMoved(DesktopPoint pointer);
    void DialogPointerReleased();
    void DialogStyleChosen(Style style);
    void DialogBoxChecked(Option option, bool checked);
    void DialogOk();
    void DialogClosedByWindowSystem();

    // Runs a handler at the error boundary, then presents the windows.
    template <typename Handler>
    void Run(Handler&& handler) {
        boundary_.Run(handler);
        if (!boundary_.Ending()) ports_.windows.Present();
    }

    MainForm& Main() { return main_; }
    const MainForm& Main() const { return main_; }
    const SettingsForm* Dialog() const { return dialog_.Form(); }
    const SurfaceOutput& DialogOutput() const { return dialog_.Output(); }
    const Settings& CurrentSettings() const { return settings_; }
    const DragValues& Drag() const { return drag_; }

private:
    Ports ports_;
    ErrorBoundary boundary_;
    Settings settings_;
    DragValues drag_;
    DialogLife dialog_;
    MainForm main_;
};

}  // namespace orvalen

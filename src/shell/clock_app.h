#pragma once

// The clock's whole life, the same on every platform. It owns the
// settings, the drag values, the main form and the dialog's life, runs
// every handler at the error boundary, and then has the platform present
// both windows. A platform makes the windows, feeds events and time in
// through these calls, asks what to show through the queries below, and
// shows it.

#include <optional>
#include <string>

#include "common/drag_values.h"
#include "face/face_words.h"
#include "face/tick_schedule.h"
#include "shell/clock_keys.h"
#include "shell/dialog_life.h"
#include "shell/error_boundary.h"
#include "shell/main_form.h"
#include "shell/ports.h"
#include "store/settings.h"

namespace orvalen {

class ClockApp final {
public:
    // path: how the platform made the windows.
    explicit ClockApp(const Ports& ports, WindowPath path = WindowPath::LeftToQt);
    ClockApp(const ClockApp&) = delete;
    ClockApp& operator=(const ClockApp&) = delete;

    // Aims the clock timer and loads the main form.
    void Start();

    // The clock timer fired: the tick runs when the schedule says it is
    // due, and the timer is aimed anew when it is out of phase.
    void ClockTimerFired();
    // The wall clock was set or jumped (a resume): the timer finds the
    // true second again.
    void WallClockSet();
    // One tick now.
    void ClockTick();
    // The reveal timer fired: the strip's ticks that were due run.
    void RevealTimerFired();

    // The pointer on the clock window, on the desktop, and the window
    // system taking it away while a button is held.
    void PointerPressed(DesktopPoint pointer);
    void PointerMoved(DesktopPoint pointer, bool buttonsHeld);
    void PointerReleased(DesktopPoint pointer, bool buttonsStillHeld);
    void PointerDoubleClicked(DesktopPoint pointer);
    void PointerCaptureLost();

    // A key on the clock window; true when it did something.
    bool KeyPressed(const KeyPress& press);

    // What the strip's click and the double-click do, for the keyboard and
    // for assistive technology.
    void OpenSettings();
    void SaveAndExit();

    void WindowStandsAt(PlaceReport report);
    void ScreensChanged();
    void ClosedByWindowSystem();
    // A second start of the same clock asked to see it: the clock comes to
    // the front, and the dialog over it when it is open.
    void ShowAsked();

    // The settings dialog: the pointer where no control takes it (the
    // background, and OK's hot spot), its controls, OK by the keyboard or
    // assistive technology, and a close of the window system.
    void DialogPointerPressed(DesktopPoint pointer);
    void DialogPointerMoved(DesktopPoint pointer, bool buttonsHeld);
    void DialogPointerReleased(DesktopPoint pointer);
    void DialogPointerCaptureLost();
    void DialogControlChanged(DialogControl control, bool on);
    void DialogOk();
    void DialogClosedByWindowSystem();

    // What the platform shows.
    const MainWindowModel& ClockModel() const { return main_.window; }
    // The screen the clock belongs to, where a window shows on one only.
    const std::optional<PixelRect>& ClockScreen() const { return main_.screen.Area(); }
    // The dialog's form while there is one.
    const SettingsForm* Dialog() const { return dialog_.Form(); }
    const std::optional<PixelRect>& DialogScreen() const { return dialog_.Screen().Area(); }
    // What a screen reader hears of the face, and the same only when it
    // changed since it was last told (once a minute, never per tick).
    std::string FaceWords() const { return main_.FaceInWords(); }
    std::optional<std::string> NewFaceWords() { return spoken_.Update(main_.FaceInWords()); }

    // Runs a handler at the error boundary, then presents the windows.
    template <typename Handler>
    void Run(Handler&& handler) {
        boundary_.Run(handler);
        if (!boundary_.Ending()) ports_.windows.Present();
    }

    // For tests and benchmarks.
    MainForm& Main() { return main_; }
    const MainForm& Main() const { return main_; }
    const Settings& CurrentSettings() const { return settings_; }
    const DragValues& Drag() const { return drag_; }

private:
    void AimClockTimer();
    void ApplyDialog();

    Ports ports_;
    ErrorBoundary boundary_;
    Settings settings_;
    DragValues drag_;
    DialogLife dialog_;
    MainForm main_;
    TickSchedule schedule_;
    SpokenFace spoken_;
};

}  // namespace orvalen

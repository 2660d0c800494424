/*
 * Turns each event the platform feeds in into one handler passed to Run, so it runs at the error
 * boundary and the windows are presented after it unless the program is ending. Clock events go to
 * the main form, dialog events to the dialog's life, and clock timer events first pass through the
 * tick schedule, which also sets the timer's next deadline. ApplyDialog is the one path by which
 * the dialog's choices reach the settings and the clock.
 */
#include "shell/clock_app.h"

namespace orvalen {

// ports_ is declared before the other members, and dialog_ before main_, so each member handed on
// here is already built when the next one takes it.
ClockApp::ClockApp(const Ports& ports, WindowPath path)
    : ports_(ports), boundary_(ports_.windows), dialog_(ports_.dialogHost, ports_.windows, drag_),
      main_(ports_, settings_, drag_, dialog_, path) {}

void ClockApp::Start() {
    Run([this] {
        AimClockTimer();
        main_.Load();
    });
}

void ClockApp::ClockTimerFired() {
    Run([this] {
        const TickSchedule::Step step = schedule_.Fired(ports_.clock.WallNow());
        // Aimed before the tick, whose handler may end the program or take long.
        if (step.restart) ports_.timers.StartClockTimer(*step.restart);
        if (step.tick) main_.OnClockTick();
    });
}

void ClockApp::WallClockSet() {
    Run([this] { AimClockTimer(); });
}

void ClockApp::AimClockTimer() { ports_.timers.StartClockTimer(schedule_.Aim(ports_.clock.WallNow())); }

void ClockApp::ClockTick() {
    Run([this] { main_.OnClockTick(); });
}

void ClockApp::RevealTimerFired() {
    Run([this] { main_.OnRevealTimer(); });
}

void ClockApp::PointerPressed(DesktopPoint pointer) {
    Run([&] { main_.PointerPressed(pointer); });
}

void ClockApp::PointerMoved(DesktopPoint pointer, bool buttonsHeld) {
    Run([&] { main_.PointerMoved(pointer, buttonsHeld); });
}

void ClockApp::PointerReleased(DesktopPoint pointer, bool buttonsStillHeld) {
    Run([&] { main_.PointerReleased(pointer, buttonsStillHeld); });
}

void ClockApp::PointerDoubleClicked(DesktopPoint pointer) {
    Run([&] { main_.PointerDoubleClicked(pointer); });
}

void ClockApp::PointerCaptureLost() {
    Run([this] { main_.PointerCaptureLost(); });
}

// Any other key returns false without running a handler, so nothing is presented for it.
bool ClockApp::KeyPressed(const KeyPress& press) {
    if (!OpensSettings(press)) return false;
    OpenSettings();
    return true;
}

void ClockApp::OpenSettings() {
    Run([this] { main_.OpenSettings(); });
}

void ClockApp::SaveAndExit() {
    Run([this] { main_.SaveAndExit(); });
}

void ClockApp::WindowStandsAt(PlaceReport report) {
    Run([&] { main_.WindowStandsAt(report); });
}

void ClockApp::ScreensChanged() {
    Run([this] { main_.ScreensChanged(); });
}

void ClockApp::ClosedByWindowSystem() {
    Run([this] { main_.ClosedByWindowSystem(); });
}

void ClockApp::ShowAsked() {
    Run([this] {
        // The clock is raised before the dialog, so the dialog ends up in front of it.
        ports_.windows.Raise(WindowRole::Clock);
        if (dialog_.Shown()) ports_.windows.Raise(WindowRole::Dialog);
    });
}

void ClockApp::DialogPointerPressed(DesktopPoint pointer) {
    Run([&] { dialog_.PointerPressed(pointer); });
}

void ClockApp::DialogPointerMoved(DesktopPoint pointer, bool buttonsHeld) {
    Run([&] { dialog_.PointerMoved(pointer, buttonsHeld, main_.keeper); });
}

void ClockApp::DialogPointerCaptureLost() {
    Run([this] { dialog_.PointerCaptureLost(); });
}

void ClockApp::DialogPointerReleased(DesktopPoint pointer) {
    Run([&] {
        // A release that the dialog's life reports as true applies the dialog, the same way OK
        // does.
        if (dialog_.PointerReleased(pointer)) ApplyDialog();
    });
}

void ClockApp::DialogControlChanged(DialogControl control, bool on) {
    Run([&] { dialog_.ControlChanged(control, on); });
}

void ClockApp::DialogOk() {
    Run([this] { ApplyDialog(); });
}

// Called only from inside Run, so it adds no boundary of its own. The settings and the clock's
// model are written before the main form hears of the change.
void ClockApp::ApplyDialog() {
    dialog_.Apply(settings_, main_.window);
    main_.SettingsChanged();
}

void ClockApp::DialogClosedByWindowSystem() {
    Run([this] { dialog_.Unload(); });
}

}  // namespace orvalen

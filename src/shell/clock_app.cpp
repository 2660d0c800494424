#include "shell/clock_app.h"

namespace orvalen {

ClockApp::ClockApp(const Ports& ports)
    : ports_(ports), boundary_(ports_.windows), dialog_(ports_.dialogHost, ports_.windows, drag_),
      main_(ports_, settings_, drag_, dialog_) {}

void ClockApp::Start() {
    ports_.timers.StartClockTimer();
    Run([this] { main_.Load(); });
}

void ClockApp::ClockTick() {
    Run([this] { main_.OnClockTick(); });
}

void ClockApp::RevealTick() {
    Run([this] { main_.OnRevealTick(); });
}

void ClockApp::PointerPressed(DesktopPoint pointer) {
    Run([&] { main_.PointerPressed(pointer); });
}

void ClockApp::PointerMoved(DesktopPoint pointer) {
    Run([&] { main_.PointerMoved(pointer); });
}

void ClockApp::PointerReleased(DesktopPoint pointer, bool buttonsStillHeld) {
    Run([&] { main_.PointerReleased(pointer, buttonsStillHeld); });
}

void ClockApp::PointerDoubleClicked(DesktopPoint pointer) {
    Run([&] { main_.PointerDoubleClicked(pointer); });
}

void ClockApp::OpenSettings() {
    Run([this] { main_.OpenSettings(); });
}

void ClockApp::SaveAndClose() {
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

void ClockApp::DialogPointerPressed(DesktopPoint pointer) {
    Run([&] { dialog_.PointerPressed(pointer); });
}

void ClockApp::DialogPointerMoved(DesktopPoint pointer) {
    Run([&] { dialog_.PointerMoved(pointer, main_.place); });
}

void ClockApp::DialogPointerReleased() {
    Run([this] { dialog_.PointerReleased(); });
}

void ClockApp::DialogStyleChosen(Style style) {
    Run([&] { dialog_.ChooseStyle(style); });
}

void ClockApp::DialogBoxChecked(Option option, bool checked) {
    Run([&] { dialog_.CheckBox(option, checked); });
}

void ClockApp::DialogOk() {
    Run([this] {
        dialog_.Apply(settings_, main_.window);
        main_.SettingsChanged();
    });
}

void ClockApp::DialogClosedByWindowSystem() {
    Run([this] { dialog_.Discard(); });
}

}  // namespace orvalen

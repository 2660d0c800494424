#pragma once

// The main window's behaviour: startup, the clock tick, the pointer, the
// reveal strip and the exit.

#include <chrono>
#include <cstdint>
#include <string>

#include "common/choices.h"
#include "common/drag_values.h"
#include "face/clock_ticker.h"
#include "face/main_window_model.h"
#include "shell/dialog_life.h"
#include "shell/place_keeper.h"
#include "shell/pointer_routing.h"
#include "shell/ports.h"
#include "shell/surface_screen.h"
#include "store/settings.h"
#include "store/settings_location.h"

namespace orvalen {

inline constexpr double RevealHeight = 316.097;
// The reveal tick: 300 ticks of 16 ms keep the strip out for about five
// seconds.
inline constexpr std::int16_t RevealTickLimit = 300;
inline constexpr std::chrono::milliseconds RevealInterval{16};

class MainForm final {
public:
    MainForm(const Ports& ports, Settings& settings, DragValues& drag, DialogLife& dialog,
             WindowPath path = WindowPath::LeftToQt);

    void Load();
    void OnClockTick();
    // The 301st tick collapses the strip; the others only count.
    void OnRevealTick();
    // The reveal timer fired: the ticks it was due for run together, the
    // last collapsing the strip.
    void OnRevealTimer();

    // The pointer on the desktop as the window system reports it, routed to
    // the control under it, or to the pressed one while a button is held.
    void PointerPressed(DesktopPoint pointer);
    void PointerMoved(DesktopPoint pointer, bool buttonsHeld);
    void PointerReleased(DesktopPoint pointer, bool buttonsStillHeld);
    void PointerDoubleClicked(DesktopPoint pointer);
    // The window system took the pointer away while a button was held (a
    // lock of the screen, a message box, another program's grab): the drag
    // ends where it stands, as at a release, but clicks nothing. A move
    // with no button held says the same when no word of it came.
    void PointerCaptureLost();

    // The controls' handlers, in twips relative to the control.
    void MouseDown(PointerTarget target, float x, float y);
    void MouseMove(PointerTarget target, float x, float y);
    void MouseUp(PointerTarget target);
    void Click(PointerTarget target);
    void DblClick(PointerTarget target);

    // The window system's word: where it put the window, that the screens
    // changed, that it closed the window. A close ends the program at once
    // and writes nothing, as every end but the double-click.
    void WindowStandsAt(PlaceReport report);
    void ScreensChanged();
    void ClosedByWindowSystem();

    void DragMainWindow(float x, float y);
    void OnStripClick();
    void SaveAndExit();

    // The strip's way into the settings for the keyboard and assistive
    // technology: the window as the strip's click leaves it, and the dialog
    // shown.
    void OpenSettings();

    // The settings changed (the dialog applied them): the face reads them
    // anew.
    void SettingsChanged();

    // What a screen reader hears of the face, in the form the last tick
    // showed.
    std::string FaceInWords() const;

    MainWindowModel window;
    std::int16_t RevealTicks = 0;
    ClockTicker ticker;
    PlaceKeeper keeper;
    // Where the window system draws a window on one screen only: that screen.
    SurfaceScreen screen;

private:
    bool HandDragOver();
    // The reveal ticks up to and including the one that collapses the strip.
    int RevealTicksLeft() const;
    void EnableRevealTimer(bool enabled);
    Lines StartingLines(const SettingsLocation& where);

    const Ports& ports_;
    Settings& settings_;
    DragValues& drag_;
    DialogLife& dialog_;
    PointerCapture capture_;
    // The settings as the face reads them, read once whenever they change.
    Choices shown_;
    // The store lets events run while it writes; a second double-click
    // among them must not start a second save.
    bool saving_ = false;
    bool revealTimerEnabled_ = false;
};

}  // namespace orvalen

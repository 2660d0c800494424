#pragma once

// The main window's behaviour: startup, the clock timer, pointer handling,
// the reveal strip and the exit.

#include <cstdint>
#include <optional>
#include <string>

#include "face/clock_face.h"
#include "face/main_window.h"
#include "shell/drag_values.h"
#include "shell/shell_services.h"
#include "shell/window_place.h"
#include "store/settings.h"

namespace orvalen {

// The control that receives a pointer event; none means the bare window.
using PointerTarget = std::optional<Element>;

inline constexpr double RevealHeight = 316.097;
// Timer2: 300 ticks of 16 ms keep the strip out for about five seconds.
inline constexpr std::int16_t RevealTickLimit = 300;
inline constexpr int RevealIntervalMs = 16;

class Form1 final {
public:
    Form1(ShellServices& services, Settings& settings, DragValues& drag);

    void Form_Load();
    void Timer1_Timer();
    void Timer2_Timer();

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
    void Image17_Click();
    void SaveAndExit();

    // What a screen reader hears of the face, in the form the last tick
    // showed.
    std::string FaceInWords() const;

    MainWindow window;
    std::int16_t RevealTicks = 0;
    ClockFace face;
    WindowPlace place;

private:
    bool HandDragOver();

    ShellServices& services_;
    Settings& settings_;
    DragValues& drag_;
    bool saving_ = false;
};

}  // namespace orvalen

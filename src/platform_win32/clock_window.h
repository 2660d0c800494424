#pragma once

#include "platform_win32/windows_api.h"

#include <chrono>
#include <functional>
#include <optional>

#include "face/shown_frame.h"
#include "platform_win32/device_scale.h"
#include "shell/clock_app.h"
#include "shell/place_request.h"
#include "shell/scaled_desktop.h"

namespace orvalen {

class ClockAccessible;
class PictureSet;

// The main window on the screen: a frameless popup that shows the clock's
// model from a bitmap of its own, drawn only where the face changed, and
// feeds the pointer into the clock in desktop pixels. It never takes the
// keyboard: not when shown, not on a click. It stands where the desktop's
// monitors put the model's place, and is drawn at the scale Windows gives
// it (the monitor's it mostly stands on), with the 2x pictures above 1.
class ClockWindow final {
public:
    // The messages the program as a whole answers (the clock was set, a
    // second start asks to see the clock...); true when one was answered.
    using ProgramMessages = std::function<bool(UINT message, WPARAM w, LPARAM l)>;

    // className names this clock alone, so that a second start finds it.
    // The desktop is the platform's, kept up to date with the monitors.
    ClockWindow(ClockApp& app, const PictureSet& pictures, const ScaledDesktop& desktop, const std::wstring& className,
                ProgramMessages programMessages);
    ClockWindow(const ClockWindow&) = delete;
    ClockWindow& operator=(const ClockWindow&) = delete;
    ~ClockWindow();

    HWND Hwnd() const { return window_; }

    // Brings the screen up to the model: place, size, visibility, and the
    // rectangles of the face that changed.
    void Present();

    void StartRevealTimer(std::chrono::milliseconds due);
    void StopRevealTimer();

    // Messages of the program's own, sent to this window.
    static constexpr UINT PlaceMessage = WM_APP + 1;  // the window system moved it
    static constexpr UINT DestroyUnloadedMessage =
        WM_APP + 2;                                    // a window to destroy, now that none of its handlers runs
    static constexpr UINT ActionMessage = WM_APP + 3;  // an action assistive technology asked for

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT OnMessage(UINT message, WPARAM w, LPARAM l);
    void AppWindowStyle();
    void StandAt(const PixelRect& model);
    void Adopt(DeviceScale scale);
    void Compose(const PixelRect& rect);
    void ResizeCanvas(int width, int height);
    void Pressed();
    void Released(WPARAM buttons);
    void Moved(const WINDOWPOS& position);
    void StandsAt(int x, int y);
    void DpiChanged(UINT message, WPARAM w, LPARAM l);
    void Paint();
    LRESULT AnswerReader(WPARAM w, LPARAM l);
    void Act(WPARAM action);

    ClockApp& app_;
    ProgramMessages programMessages_;
    const MainWindowModel& model_;
    const PictureSet& pictures_;
    const ScaledDesktop& desktop_;
    DeviceScale scale_;
    HWND window_ = nullptr;
    // The face as the screen shows it, in device pixels: the largest the
    // window has been at this scale.
    HDC canvas_ = nullptr;
    HBITMAP canvasBitmap_ = nullptr;
    HGDIOBJ canvasOld_ = nullptr;
    PixelRect canvasSize_{};
    // In device pixels: asked again only when the model or the scale
    // leaves it.
    PlaceRequest request_;
    ShownFrame frame_;
    // Made when a screen reader first asks: until then no word of the face
    // is worked out.
    ClockAccessible* accessible_ = nullptr;
};

}  // namespace orvalen

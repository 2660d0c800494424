#include "platform_win32/win32_platform.h"

#include <shellscalingapi.h>

#include "platform_win32/fatal_error.h"
#include "platform_win32/one_clock.h"
#include "platform_win32/system_facts.h"
#include "shell/standard_ends.h"
#include "system/system_files.h"

namespace orvalen {
namespace {

BOOL CALLBACK AddScreen(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info)) return TRUE;
    UINT dpi = 0;
    UINT unused = 0;
    if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpi, &unused))) dpi = GetDpiForSystem();
    const auto rect = [](const RECT& r) { return PixelRect{r.left, r.top, r.right - r.left, r.bottom - r.top}; };
    const ScaledScreen screen{{rect(info.rcMonitor), rect(info.rcWork)}, DeviceScale::ForDpi(dpi).factor};
    std::vector<ScaledScreen>& screens = *reinterpret_cast<std::vector<ScaledScreen>*>(data);
    if (info.dwFlags & MONITORINFOF_PRIMARY) screens.insert(screens.begin(), screen);
    else screens.push_back(screen);
    return TRUE;
}

}  // namespace

Win32Platform::Win32Platform(SettingsLocationFacts facts)
    : facts_(std::move(facts)), app_({*this, *this, *this, *this, clock_, SystemFileSystem(), *this}) {
    ReadScreens();
}

Win32Platform::~Win32Platform() = default;

void Win32Platform::Start(const std::wstring& windowClass) {
    app_.Run([&] {
        pictures_ = std::make_unique<PictureSet>();
        window_ = std::make_unique<ClockWindow>(
            app_, *pictures_, desktop_, windowClass,
            [this](UINT message, WPARAM w, LPARAM l) { return AnswerProgramMessage(message, w, l); });
    });
    app_.Start();
}

// The clock timer's handle is waited on with the messages, so that a tick
// is not held up behind the queue's other timers. One message a wake-up:
// the wait returns at once while any is left, so the queue is never asked
// again only to hear that it is empty. Under Wine every asking is a round
// trip to its server, and an empty one yields the processor as well.
void Win32Platform::Run() {
    const HANDLE timer = clockTimer_.Waitable();
    for (;;) {
        const DWORD woken = MsgWaitForMultipleObjectsEx(1, &timer, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woken == WAIT_OBJECT_0) app_.ClockTimerFired();
        else RunMessage();
    }
}

bool Win32Platform::AnswerProgramMessage(UINT message, WPARAM w, LPARAM) {
    switch (message) {
        // The clock was set, or the zone or its rules changed: the next tick
        // shows it, and the timer finds the true second again.
        case WM_TIMECHANGE:
        case WM_SETTINGCHANGE:
            clock_.ZoneChanged();
            app_.WallClockSet();
            // Among the settings, a monitor's scale.
            ReadScreens();
            return true;
        // Back from sleep: the timer finds the true second at once.
        case WM_POWERBROADCAST:
            if (w != PBT_APMRESUMEAUTOMATIC && w != PBT_APMRESUMESUSPEND) return false;
            app_.WallClockSet();
            return true;
        case WM_DISPLAYCHANGE:
            ReadScreens();
            app_.ScreensChanged();
            return true;
        case WM_DPICHANGED: ReadScreens(); return true;
        case ClockWindow::DestroyUnloadedMessage: unloaded_.clear(); return true;
        default:
            if (message == OneClock::CloseMessage()) {
                app_.ClosedByWindowSystem();
                return true;
            }
            if (message != OneClock::ShowMessage()) return false;
            app_.ShowAsked();
            return true;
    }
}

void Win32Platform::ReadScreens() {
    std::vector<ScaledScreen> screens;
    EnumDisplayMonitors(nullptr, nullptr, &AddScreen, reinterpret_cast<LPARAM>(&screens));
    desktop_ = ScaledDesktop(std::move(screens));
}

Screens Win32Platform::ScreenAreas() { return desktop_.ModelScreens(); }

// A popup moves itself on Windows: the window system never needs the drag.
bool Win32Platform::StartSystemMove(WindowRole) { return false; }

void Win32Platform::Present() {
    if (window_) window_->Present();
    if (dialog_) dialog_->Present();
}

HWND Win32Platform::Window(WindowRole window) const {
    if (window == WindowRole::Clock) return window_ ? window_->Hwnd() : nullptr;
    return dialog_ ? dialog_->Hwnd() : nullptr;
}

// Where Windows lets a program raise itself: a second start allowed it.
void Win32Platform::Raise(WindowRole role) {
    const HWND window = Window(role);
    if (!window || !IsWindowVisible(window)) return;
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(window);
}

void Win32Platform::EndAtOnce() { orvalen::EndAtOnce(); }

void Win32Platform::EndWithError(const std::string& message) { ReportFatalError(message); }

void Win32Platform::Warn(const std::string& message) { WarnOnStandardError(message); }

void Win32Platform::StartClockTimer(WallTime deadline) { clockTimer_.Start(deadline, clock_.WallNow()); }

void Win32Platform::StartRevealTimer(std::chrono::milliseconds due) { window_->StartRevealTimer(due); }

void Win32Platform::StopRevealTimer() { window_->StopRevealTimer(); }

void Win32Platform::CreateDialog(const SettingsForm& form) {
    dialog_ = std::make_unique<SettingsDialog>(app_, form, *pictures_, desktop_, window_->Hwnd());
}

void Win32Platform::ShowDialog() { dialog_->Show(); }

void Win32Platform::UnloadDialog() {
    ShowWindow(dialog_->Hwnd(), SW_HIDE);
    unloaded_.push_back(std::move(dialog_));
    PostMessageW(window_->Hwnd(), ClockWindow::DestroyUnloadedMessage, 0, 0);
}

// Looked for at most once a tick of the system's clock, the message loop's
// own looks counted: the store lets events run for every line it reads, and
// asking Windows (under Wine, its server) for each of the millions of lines
// of a large file took minutes; and a handler the loop has just taken from
// the queue came behind everything that was waiting then.
void Win32Platform::DoEvents() {
    if (GetTickCount64() == lastLook_) return;
    RunMessages();
}

void Win32Platform::RunMessages() {
    while (RunMessage()) {
    }
}

bool Win32Platform::RunMessage() {
    lastLook_ = GetTickCount64();
    MSG message{};
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return false;
    // Only the clock's own ends end it.
    if (message.message == WM_QUIT) return true;
    // The dialog's keys: Tab, the arrows and Space among its controls.
    if (dialog_ && IsDialogMessageW(dialog_->Hwnd(), &message)) return true;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

SettingsLocationFacts Win32Platform::Gather() { return facts_; }

}  // namespace orvalen

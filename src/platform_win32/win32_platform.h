#pragma once

#include "platform_win32/windows_api.h"

#include <memory>
#include <vector>

#include "platform_win32/clock_timer.h"
#include "platform_win32/clock_window.h"
#include "platform_win32/picture_set.h"
#include "platform_win32/settings_dialog.h"
#include "shell/clock_app.h"
#include "shell/scaled_desktop.h"
#include "system/system_clock.h"

namespace orvalen {

// The clock on Windows: the ports the clock's life asks for, over Win32's
// windows, timers and message loop. It owns the pictures and both windows,
// and shows what the clock's models say after every handler.
class Win32Platform final : public WindowSystem,
                            public Timers,
                            public DialogHost,
                            public EventPump,
                            public SettingsFacts {
public:
    // facts: where the settings may live, gathered once for the run.
    explicit Win32Platform(SettingsLocationFacts facts);
    ~Win32Platform();

    // Checks the pictures and makes the clock window, named by windowClass,
    // then starts the clock: its load handler runs.
    void Start(const std::wstring& windowClass);
    // The message loop, until the end.
    [[noreturn]] void Run();

    Screens ScreenAreas() override;
    bool StartSystemMove(WindowRole window) override;
    void Present() override;
    void Raise(WindowRole window) override;
    [[noreturn]] void EndAtOnce() override;
    [[noreturn]] void EndWithError(const std::string& message) override;
    void Warn(const std::string& message) override;

    void StartClockTimer(WallTime deadline) override;
    void StartRevealTimer(std::chrono::milliseconds due) override;
    void StopRevealTimer() override;

    void CreateDialog(const SettingsForm& form) override;
    void ShowDialog() override;
    void UnloadDialog() override;

    void DoEvents() override;
    SettingsLocationFacts Gather() override;

private:
    // The messages the program as a whole answers; true when it did.
    bool AnswerProgramMessage(UINT message, WPARAM w, LPARAM l);
    void ReadScreens();
    // Every message waiting, then.
    void RunMessages();
    // One message, if one is waiting: false when none was.
    bool RunMessage();
    HWND Window(WindowRole window) const;

    SettingsLocationFacts facts_;
    SystemClock clock_;
    ClockApp app_;
    // The monitors and their scales, read again whenever they may have changed.
    ScaledDesktop desktop_;
    std::unique_ptr<PictureSet> pictures_;
    std::unique_ptr<ClockWindow> window_;
    std::unique_ptr<SettingsDialog> dialog_;
    // Dialogs unloaded from inside their own handlers, destroyed when the
    // message loop next runs.
    std::vector<std::unique_ptr<SettingsDialog>> unloaded_;
    ClockTimer clockTimer_;
    // The tick of the system's clock when the queue was last looked at.
    ULONGLONG lastLook_ = 0;
};

}  // namespace orvalen

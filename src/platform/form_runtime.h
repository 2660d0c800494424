#pragma once

// The small form runtime over Qt: owns both windows and the program-wide
// values, gives the shell its services, and brings the screen up to the
// model after every handler.

#include <memory>

#include "dialog/settings_dialog.h"
#include "platform/clock_window.h"
#include "platform/handler_runner.h"
#include "shell/form1.h"

namespace orvalen {

class PictureSet;

class FormRuntime final : public ShellServices, public HandlerRunner {
public:
    FormRuntime(const PictureSet& pictures, ClockSource& clock);
    ~FormRuntime();

    // Creates the main window, which runs its load handler.
    void Start();

    void Run(const std::function<void()>& handler) override;

    Form1& form() { return form_; }
    const DragValues& drag() const { return drag_; }
    ClockWindow& clockWindow() { return *window_; }
    SettingsDialog* settingsDialog() { return dialog_.get(); }

    void DoEvents() override;
    LocalDateTime Now() override;
    SettingsPlaceFacts SettingsFacts() override;
    [[noreturn]] void EndAtOnce() override;
    void SetRevealTimerEnabled(bool enabled) override;
    bool StartSystemMove() override;
    bool SettingsDialogVisible() override;
    void ShowSettingsDialog() override;
    Screens ScreenAreas() override;

private:
    // The dialog is unloaded from inside its own handlers, so it goes when
    // the event loop next runs.
    struct LaterDelete {
        void operator()(QObject* object) const { object->deleteLater(); }
    };

    void WatchScreens();
    void CreateDialog();
    void UnloadDialog();
    void PlaceDialog();
    void SyncWindows();

    const PictureSet& pictures_;
    ClockSource& clock_;
    Settings settings_;
    DragValues drag_;
    Form1 form_;
    std::unique_ptr<ClockWindow> window_;
    std::unique_ptr<SettingsDialog, LaterDelete> dialog_;
};

}  // namespace orvalen

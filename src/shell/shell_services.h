#pragma once

// What the main window's shell asks of the window system.

#include "common/event_pump.h"
#include "common/pixel_rect.h"
#include "face/clock_source.h"
#include "store/settings_place.h"

namespace orvalen {

class ShellServices : public EventPump, public ClockSource {
public:
    // The program's folder, whether it can be written, and the user's folders.
    virtual SettingsPlaceFacts SettingsFacts() = 0;
    // Ends the process at once: no handler of any window runs after it.
    [[noreturn]] virtual void EndAtOnce() = 0;
    // Timer2; enabling it while it runs does not restart its interval.
    virtual void SetRevealTimerEnabled(bool enabled) = 0;
    // Whether the settings dialog is shown. Asking creates it, hidden and
    // loaded from the settings, when none exists: the drag handler's
    // question has always had that effect, and the dialog's state follows
    // from it.
    virtual bool SettingsDialogVisible() = 0;
    // Shows the settings dialog modeless.
    virtual void ShowSettingsDialog() = 0;
    // Hands the drag being made on the main window to the window system's
    // own move; true when it took it, and no moves or release of it
    // follow.
    virtual bool StartSystemMove() = 0;
    // The screens of the desktop as they are now, the primary one first.
    virtual Screens ScreenAreas() = 0;

protected:
    ~ShellServices() = default;
};

}  // namespace orvalen

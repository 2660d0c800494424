#pragma once

// What the clock's life asks of the platform it runs on. Each platform (Qt,
// Win32) implements these; the tests fake them (tests/unit/support). Beside
// them stand the event pump (common/event_pump.h), the clock
// (face/clock_source.h) and the file system (store/file_system.h).

#include <chrono>
#include <cstdint>
#include <string>

#include "common/event_pump.h"
#include "common/pixel_rect.h"
#include "face/clock_source.h"
#include "store/file_system.h"
#include "store/settings_location.h"

namespace orvalen {

class SettingsForm;

enum class WindowRole : std::uint8_t { Clock, Dialog };

class WindowSystem {
public:
    // The screens as they are now, the primary one first.
    virtual Screens ScreenAreas() = 0;
    // Hands the drag held on the window to the window system's own move;
    // true when it took it, and no moves or release of it follow.
    virtual bool StartSystemMove(WindowRole window) = 0;
    // Brings both windows up to their models: place, size, visibility, and
    // the parts of the face that changed.
    virtual void Present() = 0;
    // Brings a shown window to the front, restored if it was minimised,
    // where the window system lets a program do so.
    virtual void Raise(WindowRole window) = 0;
    // Ends the program at once with status 0; no handler runs after it.
    [[noreturn]] virtual void EndAtOnce() = 0;
    // Tells the user of the error that ends the program, in a message box
    // titled "Orvalen" and on standard error, and ends it with status 1.
    [[noreturn]] virtual void EndWithError(const std::string& message) = 0;
    // Tells of something the clock passed over and goes on: one line on
    // standard error.
    virtual void Warn(const std::string& message) = 0;

protected:
    ~WindowSystem() = default;
};

class Timers {
public:
    // Starts the clock timer anew: it fires when the wall clock reaches the
    // deadline, then every ClockInterval after it, counted from its own
    // deadlines (ClockApp::ClockTimerFired), until it is started anew.
    virtual void StartClockTimer(WallTime deadline) = 0;
    // Starts the reveal timer, which fires when the time due has passed
    // (ClockApp::RevealTimerFired) and is stopped by it; or stops it. Told
    // only when that changes.
    virtual void StartRevealTimer(std::chrono::milliseconds due) = 0;
    virtual void StopRevealTimer() = 0;

protected:
    ~Timers() = default;
};

// The settings dialog's window.
class DialogHost {
public:
    // Makes the window, hidden, its controls set from the form.
    virtual void CreateDialog(const SettingsForm& form) = 0;
    // Shows it modeless, raised, with the keyboard.
    virtual void ShowDialog() = 0;
    // Destroys it; asked from inside its own handlers too.
    virtual void UnloadDialog() = 0;

protected:
    ~DialogHost() = default;
};

class SettingsFacts {
public:
    // The program's folder, whether it can be written, the user's folders.
    virtual SettingsLocationFacts Gather() = 0;

protected:
    ~SettingsFacts() = default;
};

struct Ports {
    WindowSystem& windows;
    Timers& timers;
    DialogHost& dialogHost;
    EventPump& events;
    ClockSource& clock;
    FileSystem& files;
    SettingsFacts& settingsFacts;
};

}  // namespace orvalen

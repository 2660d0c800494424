// Orvalen on Windows: a desktop clock and calendar.

#include "platform_win32/windows_api.h"
#include <objbase.h>

#include <exception>
#include <optional>
#include <utility>

#include "platform_win32/arguments.h"
#include "platform_win32/fatal_error.h"
#include "platform_win32/one_clock.h"
#include "platform_win32/system_facts.h"
#include "platform_win32/win32_platform.h"
#include "shell/one_clock_name.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Arguments that the program answers by itself end it with their status, before any COM or
    // window work.
    if (const std::optional<int> status = orvalen::AnswerArguments()) return *status;
    try {
        // The imaging component that decodes the pictures is a COM server.
        if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
            orvalen::ReportFatalError("Windows' component services cannot start.");
        orvalen::SettingsLocationFacts facts = orvalen::GatherSettingsFacts();
        // The name comes from the user and the settings facts, so the mutexes of one clock are per
        // user and settings file; they are held for the life of one, through Run.
        const orvalen::OneClock one(orvalen::OneClockName(orvalen::CurrentUser(), facts));
        if (!one.First()) {
            // Not the first: show the running clock if it is in this session, or tell the user it
            // runs in another; either way this start ends with status 0.
            if (one.FirstRunsHere()) one.ShowFirst();
            else orvalen::OneClock::TellRunsElsewhere();
            return 0;
        }
        // The facts move into the platform only after the clock's name was taken from them.
        orvalen::Win32Platform platform(std::move(facts));
        platform.Start(one.WindowClass());
        platform.Run();
    } catch (const std::exception& error) {
        orvalen::ReportFatalError(error.what());
    }
}

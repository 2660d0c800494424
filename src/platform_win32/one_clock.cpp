#include "platform_win32/one_clock.h"

#include <stdexcept>

#include "common/words.h"
#include "system/windows_text.h"

namespace orvalen {
namespace {

// How long a second start looks for the first one's window: it may be
// starting at the same moment.
constexpr DWORD FindWindowMs = 10000;
constexpr DWORD FindWindowStepMs = 50;

HANDLE Named(const std::wstring& name) {
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
    if (!mutex)
        throw std::runtime_error("cannot tell whether the clock runs already: " + WindowsErrorText(GetLastError()));
    return mutex;
}

bool Existed() { return GetLastError() == ERROR_ALREADY_EXISTS; }

}  // namespace

// The one of all sessions: the same user in two sessions still has one
// settings file.
OneClock::OneClock(const std::string& name)
    : here_(Named(L"Local\\" + Widen(name))), firstHere_(Existed()), mutex_(Named(L"Global\\" + Widen(name))),
      first_(!Existed()), windowClass_(Widen(name)) {}

OneClock::~OneClock() {
    CloseHandle(mutex_);
    CloseHandle(here_);
}

void OneClock::TellRunsElsewhere() {
    MessageBoxW(nullptr,
                L"Orvalen runs already in another of your sessions on this computer. Close it there to start it "
                L"here.",
                Widen(ProgramTitle).c_str(), MB_OK | MB_ICONINFORMATION);
}

UINT OneClock::ShowMessage() {
    static const UINT message = RegisterWindowMessageW(L"Orvalen.ShowTheClock");
    return message;
}

UINT OneClock::CloseMessage() {
    static const UINT message = RegisterWindowMessageW(L"Orvalen.Close");
    return message;
}

bool OneClock::ShowFirst() const {
    const std::wstring title = Widen(ProgramTitle);
    for (DWORD waited = 0; waited < FindWindowMs; waited += FindWindowStepMs) {
        if (const HWND first = FindWindowW(windowClass_.c_str(), title.c_str())) {
            AllowSetForegroundWindow(ASFW_ANY);
            return PostMessageW(first, ShowMessage(), 0, 0) != 0;
        }
        Sleep(FindWindowStepMs);
    }
    return false;
}

}  // namespace orvalen

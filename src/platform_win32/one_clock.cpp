#include "platform_win32/one_clock.h"

#include <stdexcept>

#include "common/words.h"
#include "store/wide_text.h"

namespace orvalen {
namespace {

// How long a second start looks for the first one's window: it may be
// starting at the same moment.
constexpr DWORD FindWindowMs = 10000;
constexpr DWORD FindWindowStepMs = 50;

}  // namespace

// In the global namespace: the same user in two sessions still has one
// settings file.
OneClock::OneClock(const std::string& name)
    : mutex_(CreateMutexW(nullptr, TRUE, (L"Global\\" + Widen(name)).c_str())),
      first_(mutex_ && GetLastError() != ERROR_ALREADY_EXISTS), windowClass_(Widen(name)) {
    if (!mutex_)
        throw std::runtime_error("cannot tell whether the clock runs already: " + SystemMessage(GetLastError()));
}

OneClock::~OneClock() { CloseHandle(mutex_); }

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

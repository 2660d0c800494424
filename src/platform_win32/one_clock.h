#pragma once

#include "platform_win32/windows_api.h"

#include <string>

namespace orvalen {

// One clock per user and settings file: the first start holds a named
// mutex for as long as it runs (Windows lets it go when the process ends,
// however it ends); a later one finds the first one's window and asks it to
// show itself, or, where the first runs in another session of the user's,
// says so.
class OneClock final {
public:
    // name: the core's name of this clock (OneClockName).
    explicit OneClock(const std::string& name);
    OneClock(const OneClock&) = delete;
    OneClock& operator=(const OneClock&) = delete;
    ~OneClock();

    bool First() const { return first_; }
    // Whether the clock that runs, where this is not the first, runs in this
    // session of the user's, where its window can be found.
    bool FirstRunsHere() const { return firstHere_; }
    // The window class of this clock's window, by which a second start
    // finds it.
    const std::wstring& WindowClass() const { return windowClass_; }
    // The message a second start sends the first one's window.
    static UINT ShowMessage();
    // The message setup and the uninstaller send a running clock before
    // they replace or remove it: it ends as on a window manager's close,
    // writing nothing.
    static UINT CloseMessage();

    // Asks the running clock to show itself; false when no window of it
    // appeared in time (it is still starting, or ending).
    bool ShowFirst() const;
    // Tells the user that the clock runs in another session, whose windows
    // this one cannot reach.
    static void TellRunsElsewhere();

private:
    // Named in this session only, and taken before the mutex of all
    // sessions: a clock that holds that one holds this one already.
    HANDLE here_;
    bool firstHere_;
    HANDLE mutex_;
    bool first_;
    std::wstring windowClass_;
};

}  // namespace orvalen

#pragma once

#include "platform_win32/accessible_object.h"
#include "shell/clock_app.h"

namespace orvalen {

// The clock as a screen reader meets it: the window named "Orvalen",
// described by the face in words, worked out when asked, and two push
// buttons, the clock's two actions. An action is posted to the window as
// actionMessage with its number (ClockAction): the save ends the program,
// and never inside the reader's call.
enum class ClockAction : LONG { OpenSettings = 1, SaveAndExit = 2 };

class ClockAccessible final : public WrappedAccessible {
public:
    ClockAccessible(HWND window, IAccessible* standard, const ClockApp& app, UINT actionMessage);

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
    STDMETHODIMP get_accChildCount(LONG* count) override;
    STDMETHODIMP get_accChild(VARIANT child, IDispatch** object) override;
    STDMETHODIMP get_accName(VARIANT child, BSTR* name) override;
    STDMETHODIMP get_accDescription(VARIANT child, BSTR* description) override;
    STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override;
    STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override;
    STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override;
    STDMETHODIMP accDoDefaultAction(VARIANT child) override;
    STDMETHODIMP accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override;
    STDMETHODIMP accNavigate(LONG direction, VARIANT start, VARIANT* end) override;

private:
    // CHILDID_SELF, an action, or -1.
    static LONG Which(const VARIANT& child);

    const ClockApp& app_;
    UINT actionMessage_;
};

}  // namespace orvalen

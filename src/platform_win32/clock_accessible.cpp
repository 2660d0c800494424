/*
 * Gives the clock's window its screen-reader face over Windows' standard client object: the object
 * itself is CHILDID_SELF, and ids 1 and 2 are the two actions, shown as simple push-button
 * elements. Each method first maps the reader's VARIANT through Which and refuses any other id
 * with E_INVALIDARG. It then answers for an action itself, and for the object either answers or
 * passes the call to the wrapped standard object. Pressing an action only posts actionMessage_ to
 * the window, so the clock acts later, from its message loop.
 */
#include "platform_win32/clock_accessible.h"

#include "common/words.h"
#include "system/windows_text.h"

namespace orvalen {
namespace {

// The action ids run from 1 to ActionCount and match ClockAction's values; Which, the child count
// and navigation all rely on that.
constexpr LONG ActionCount = 2;
constexpr wchar_t Press[] = L"Press";

// Any id other than OpenSettings gets the save words, so callers pass only 1 or 2.
std::string_view WordsOf(LONG action) {
    return action == static_cast<LONG>(ClockAction::OpenSettings) ? OpenSettingsAction : SaveAndCloseAction;
}

}  // namespace

ClockAccessible::ClockAccessible(HWND window, IAccessible* standard, const ClockApp& app, UINT actionMessage)
    : WrappedAccessible(window, standard), app_(app), actionMessage_(actionMessage) {}

// Ids above ActionCount become -1 too: a reader asking for child 3 is refused like a malformed
// VARIANT.
LONG ClockAccessible::Which(const VARIANT& child) {
    const LONG id = IdOf(child);
    return id <= ActionCount ? id : -1;
}

// Its children are its own, not the window's: readers count and ask them
// one by one instead of through the standard object's list.
STDMETHODIMP ClockAccessible::QueryInterface(REFIID iid, void** out) {
    // With no enumerator, readers ask for ids 1 through get_accChildCount one at a time.
    if (iid != IID_IEnumVARIANT) return WrappedAccessible::QueryInterface(iid, out);
    *out = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP ClockAccessible::get_accChildCount(LONG* count) {
    *count = ActionCount;
    return S_OK;
}

// The actions are simple elements of this object, not objects of their own.
STDMETHODIMP ClockAccessible::get_accChild(VARIANT child, IDispatch** object) {
    *object = nullptr;
    // A null object with S_FALSE marks a simple element; CHILDID_SELF is not a child of itself, so
    // it is refused.
    return Which(child) > 0 ? S_FALSE : E_INVALIDARG;
}

STDMETHODIMP ClockAccessible::get_accName(VARIANT child, BSTR* name) {
    *name = nullptr;
    const LONG which = Which(child);
    if (which < 0) return E_INVALIDARG;
    return Text(Widen(which == CHILDID_SELF ? ProgramTitle : WordsOf(which)), name);
}

STDMETHODIMP ClockAccessible::get_accDescription(VARIANT child, BSTR* description) {
    *description = nullptr;
    const LONG which = Which(child);
    if (which < 0) return E_INVALIDARG;
    if (which != CHILDID_SELF) return S_FALSE;
    // Worked out on each ask, so the words follow the face as it is at that moment.
    return Text(Widen(app_.FaceWords()), description);
}

STDMETHODIMP ClockAccessible::get_accRole(VARIANT child, VARIANT* role) {
    const LONG which = Which(child);
    if (which < 0) return E_INVALIDARG;
    if (which == CHILDID_SELF) return WrappedAccessible::get_accRole(child, role);
    return Number(ROLE_SYSTEM_PUSHBUTTON, role);
}

STDMETHODIMP ClockAccessible::get_accState(VARIANT child, VARIANT* state) {
    const LONG which = Which(child);
    if (which < 0) return E_INVALIDARG;
    if (which == CHILDID_SELF) return WrappedAccessible::get_accState(child, state);
    return Number(0, state);
}

// The keys that open the settings from the keyboard, as on the strip.
STDMETHODIMP ClockAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    *shortcut = nullptr;
    const LONG which = Which(child);
    if (which < 0) return E_INVALIDARG;
    if (which != static_cast<LONG>(ClockAction::OpenSettings)) return S_FALSE;
    return Text(L"Shift+F10", shortcut);
}

STDMETHODIMP ClockAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    *action = nullptr;
    const LONG which = Which(child);
    if (which < 0) return E_INVALIDARG;
    if (which == CHILDID_SELF) return S_FALSE;
    return Text(Press, action);
}

STDMETHODIMP ClockAccessible::accDoDefaultAction(VARIANT child) {
    const LONG which = Which(child);
    if (which < 0) return E_INVALIDARG;
    if (which == CHILDID_SELF) return DISP_E_MEMBERNOTFOUND;
    // Posting rather than calling lets the reader's call return first; E_FAIL only when the post
    // itself fails.
    return PostMessageW(window_, actionMessage_, static_cast<WPARAM>(which), 0) ? S_OK : E_FAIL;
}

// The actions are the whole face's, as its strip and its double-click.
STDMETHODIMP ClockAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
    const LONG which = Which(child);
    if (which < 0) return E_INVALIDARG;
    // Every valid id gets the window's whole rectangle, asked of the standard object as
    // CHILDID_SELF.
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return WrappedAccessible::accLocation(left, top, width, height, self);
}

STDMETHODIMP ClockAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    const LONG from = Which(start);
    if (from < 0) return E_INVALIDARG;
    // Example: from 2 with NAVDIR_NEXT gives 3, past ActionCount, so end is emptied and S_FALSE
    // says there is none; from 1 with NAVDIR_PREVIOUS gives 0, likewise. An action asked for a
    // child keeps -1 and ends the same way; the object's other directions go to the standard
    // object.
    LONG to = -1;
    if (from == CHILDID_SELF && direction == NAVDIR_FIRSTCHILD) to = 1;
    else if (from == CHILDID_SELF && direction == NAVDIR_LASTCHILD) to = ActionCount;
    else if (from > 0 && (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN)) to = from + 1;
    else if (from > 0 && (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP)) to = from - 1;
    else if (from == CHILDID_SELF) return WrappedAccessible::accNavigate(direction, start, end);
    if (to < 1 || to > ActionCount) {
        VariantInit(end);
        return S_FALSE;
    }
    return Number(to, end);
}

}  // namespace orvalen

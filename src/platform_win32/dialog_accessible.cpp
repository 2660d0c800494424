/*
 * Gives the settings dialog and its buttons the roles, states and actions a screen reader expects,
 * on top of WrappedAccessible, which answers the rest. The dialog reports the dialog role. Each
 * control reports a radio, check or push button by its kind, adds the checked state read from its
 * button, and names its default action, which it performs by posting a click.
 */
#include "platform_win32/dialog_accessible.h"

namespace orvalen {

STDMETHODIMP DialogAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (IdOf(child) != CHILDID_SELF) return WrappedAccessible::get_accRole(child, role);
    return Number(ROLE_SYSTEM_DIALOG, role);
}

bool ControlAccessible::Checked() const { return SendMessageW(window_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

STDMETHODIMP ControlAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (IdOf(child) != CHILDID_SELF) return E_INVALIDARG;
    switch (kind_) {
        case ControlKind::StyleButton: return Number(ROLE_SYSTEM_RADIOBUTTON, role);
        case ControlKind::OptionBox: return Number(ROLE_SYSTEM_CHECKBUTTON, role);
        case ControlKind::OkButton: break;
    }
    return Number(ROLE_SYSTEM_PUSHBUTTON, role);
}

STDMETHODIMP ControlAccessible::get_accState(VARIANT child, VARIANT* state) {
    const HRESULT result = WrappedAccessible::get_accState(child, state);
    // OK never reports checked, and the flag is added only when the wrapped object returned its
    // state as an integer.
    if (SUCCEEDED(result) && state->vt == VT_I4 && kind_ != ControlKind::OkButton && Checked())
        state->lVal |= STATE_SYSTEM_CHECKED;
    return result;
}

// Windows' own words for a button's action.
STDMETHODIMP ControlAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    *action = nullptr;
    if (IdOf(child) != CHILDID_SELF) return E_INVALIDARG;
    switch (kind_) {
        case ControlKind::StyleButton: return Text(L"Check", action);
        case ControlKind::OptionBox: return Text(Checked() ? L"Uncheck" : L"Check", action);
        case ControlKind::OkButton: break;
    }
    return Text(L"Press", action);
}

STDMETHODIMP ControlAccessible::accDoDefaultAction(VARIANT child) {
    if (IdOf(child) != CHILDID_SELF) return E_INVALIDARG;
    // Posted, not sent: the call returns to the reader before the button acts.
    return PostMessageW(window_, BM_CLICK, 0, 0) ? S_OK : E_FAIL;
}

}  // namespace orvalen

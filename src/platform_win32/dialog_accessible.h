#pragma once

#include "dialog/dialog_controls.h"
#include "platform_win32/accessible_object.h"

namespace orvalen {

// The settings dialog to a screen reader: a dialog, whose controls are
// Windows' own buttons.
class DialogAccessible final : public WrappedAccessible {
public:
    using WrappedAccessible::WrappedAccessible;

    STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override;
};

// One of the dialog's controls, named by its words: an option button or a
// check box with its state, or OK, a push button. Its action is a click of
// the button, posted, so that the reader has its answer before the dialog
// acts (OK destroys it). What Windows' own object for a button says, and
// Wine's does not.
class ControlAccessible final : public WrappedAccessible {
public:
    ControlAccessible(HWND button, IAccessible* standard, ControlKind kind)
        : WrappedAccessible(button, standard), kind_(kind) {}

    STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override;
    STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override;
    STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override;
    STDMETHODIMP accDoDefaultAction(VARIANT child) override;

private:
    bool Checked() const;

    ControlKind kind_;
};

}  // namespace orvalen

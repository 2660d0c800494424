#pragma once

// What a screen reader reaches through Windows' accessibility interface
// (MSAA): a window's client object, as Windows makes it for the window,
// with what the clock knows better put over it. Readers in other processes
// call it across COM, on the clock's thread, from its message loop.

#include "platform_win32/windows_api.h"
#include <oleacc.h>

#include <string>
#include <utility>

namespace orvalen {

// Windows' own client object of a window, every call passed on to it; the
// objects below change only what they know better.
class WrappedAccessible : public IAccessible {
public:
    // Over Windows' own object of the window, whose one reference it takes.
    WrappedAccessible(HWND window, IAccessible* standard) : window_(window), standard_(standard) {}
    WrappedAccessible(const WrappedAccessible&) = delete;
    WrappedAccessible& operator=(const WrappedAccessible&) = delete;

    // The answer to WM_GETOBJECT for the window's client area.
    LRESULT Answer(WPARAM w);
    // Readers holding it are told it is gone; the window's owner lets it go.
    void Disconnect();

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    // Readers call the interface itself, never through IDispatch.
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;

    STDMETHODIMP get_accParent(IDispatch** parent) override;
    STDMETHODIMP get_accChildCount(LONG* count) override;
    STDMETHODIMP get_accChild(VARIANT child, IDispatch** object) override;
    STDMETHODIMP get_accName(VARIANT child, BSTR* name) override;
    STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override;
    STDMETHODIMP get_accDescription(VARIANT child, BSTR* description) override;
    STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override;
    STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override;
    STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override;
    STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
    STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    STDMETHODIMP get_accFocus(VARIANT* child) override;
    STDMETHODIMP get_accSelection(VARIANT* children) override;
    STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override;
    STDMETHODIMP accSelect(LONG flags, VARIANT child) override;
    STDMETHODIMP accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override;
    STDMETHODIMP accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
    STDMETHODIMP accHitTest(LONG left, LONG top, VARIANT* child) override;
    STDMETHODIMP accDoDefaultAction(VARIANT child) override;
    STDMETHODIMP put_accName(VARIANT child, BSTR name) override;
    STDMETHODIMP put_accValue(VARIANT child, BSTR value) override;

protected:
    virtual ~WrappedAccessible();

    // The id a VARIANT names: CHILDID_SELF, a child's, or -1 for anything else.
    static LONG IdOf(const VARIANT& child);
    static HRESULT Text(const std::wstring& text, BSTR* out);
    static HRESULT Number(LONG value, VARIANT* out);

    HWND window_;
    IAccessible* standard_;

private:
    LONG references_ = 1;
};

// A window's object of that kind, with one reference for the window; none
// where Windows makes no object of its own for the window.
template <typename Object, typename... Arguments>
Object* MakeAccessible(HWND window, Arguments&&... arguments) {
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&standard))))
        return nullptr;
    return new Object(window, standard, std::forward<Arguments>(arguments)...);
}

}  // namespace orvalen

/*
 * A COM accessible object that forwards nearly every IAccessible call unchanged to a standard
 * object it holds. It answers QueryInterface for IUnknown, IDispatch and IAccessible itself, and
 * passes queries for the child list and window interfaces on to the standard object. It keeps its
 * own interlocked reference count and deletes itself at zero, releasing the standard object then.
 * Answer hands the object back for a window message's request, and Disconnect cuts off outside
 * clients and drops the owner's reference. IdOf, Text and Number turn child VARIANTs, strings and
 * numbers into the forms COM callers expect.
 */
#include "platform_win32/accessible_object.h"

namespace orvalen {

// The reference on standard_ is held for the object's whole life and released only when the last
// reference to this object goes.
WrappedAccessible::~WrappedAccessible() { standard_->Release(); }

// LresultFromObject takes a reference of its own on this object and returns the LRESULT the
// message handler passes back. w is the request's wParam, passed on unchanged.
LRESULT WrappedAccessible::Answer(WPARAM w) { return LresultFromObject(IID_IAccessible, w, this); }

void WrappedAccessible::Disconnect() {
    // CoDisconnectObject drops the references held for clients in other processes, so they cannot
    // keep the object alive. The Release after it drops the owner's own reference, so the owner
    // must not use the pointer afterwards.
    CoDisconnectObject(this, 0);
    Release();
}

STDMETHODIMP WrappedAccessible::QueryInterface(REFIID iid, void** out) {
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
        *out = static_cast<IAccessible*>(this);
        // All three interfaces get the IAccessible pointer, which also serves as IUnknown and
        // IDispatch because IAccessible derives from IDispatch. The reference taken is the
        // caller's to release.
        AddRef();
        return S_OK;
    }
    // The standard object's list of children and its window, which readers
    // ask for beside the interface.
    if (iid == IID_IEnumVARIANT || iid == IID_IOleWindow) return standard_->QueryInterface(iid, out);
    *out = nullptr;
    // COM callers expect *out to be null when an interface is refused.
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) WrappedAccessible::AddRef() { return InterlockedIncrement(&references_); }

// left is a local copy, so returning it after delete reads nothing of the freed object.
STDMETHODIMP_(ULONG) WrappedAccessible::Release() {
    const ULONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
}

// A count of zero tells IDispatch callers no type information is offered; the other IDispatch
// methods refuse with E_NOTIMPL.
STDMETHODIMP WrappedAccessible::GetTypeInfoCount(UINT* count) {
    *count = 0;
    return S_OK;
}
STDMETHODIMP WrappedAccessible::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
STDMETHODIMP WrappedAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
STDMETHODIMP WrappedAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
    return E_NOTIMPL;
}

// Each IAccessible method from here passes its arguments to the standard object and returns its
// result as given, including any strings or VARIANTs it allocates.
STDMETHODIMP WrappedAccessible::get_accParent(IDispatch** parent) { return standard_->get_accParent(parent); }
STDMETHODIMP WrappedAccessible::get_accChildCount(LONG* count) { return standard_->get_accChildCount(count); }
STDMETHODIMP WrappedAccessible::get_accChild(VARIANT child, IDispatch** object) {
    return standard_->get_accChild(child, object);
}
STDMETHODIMP WrappedAccessible::get_accName(VARIANT child, BSTR* name) { return standard_->get_accName(child, name); }
STDMETHODIMP WrappedAccessible::get_accValue(VARIANT child, BSTR* value) {
    return standard_->get_accValue(child, value);
}
STDMETHODIMP WrappedAccessible::get_accDescription(VARIANT child, BSTR* description) {
    return standard_->get_accDescription(child, description);
}
STDMETHODIMP WrappedAccessible::get_accRole(VARIANT child, VARIANT* role) {
    return standard_->get_accRole(child, role);
}
STDMETHODIMP WrappedAccessible::get_accState(VARIANT child, VARIANT* state) {
    return standard_->get_accState(child, state);
}
STDMETHODIMP WrappedAccessible::get_accHelp(VARIANT child, BSTR* help) { return standard_->get_accHelp(child, help); }
STDMETHODIMP WrappedAccessible::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) {
    return standard_->get_accHelpTopic(file, child, topic);
}
STDMETHODIMP WrappedAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return standard_->get_accKeyboardShortcut(child, shortcut);
}
STDMETHODIMP WrappedAccessible::get_accFocus(VARIANT* child) { return standard_->get_accFocus(child); }
STDMETHODIMP WrappedAccessible::get_accSelection(VARIANT* children) { return standard_->get_accSelection(children); }
STDMETHODIMP WrappedAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    return standard_->get_accDefaultAction(child, action);
}
STDMETHODIMP WrappedAccessible::accSelect(LONG flags, VARIANT child) { return standard_->accSelect(flags, child); }
STDMETHODIMP WrappedAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
    return standard_->accLocation(left, top, width, height, child);
}
STDMETHODIMP WrappedAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    return standard_->accNavigate(direction, start, end);
}
STDMETHODIMP WrappedAccessible::accHitTest(LONG left, LONG top, VARIANT* child) {
    return standard_->accHitTest(left, top, child);
}
STDMETHODIMP WrappedAccessible::accDoDefaultAction(VARIANT child) { return standard_->accDoDefaultAction(child); }
STDMETHODIMP WrappedAccessible::put_accName(VARIANT child, BSTR name) { return standard_->put_accName(child, name); }
STDMETHODIMP WrappedAccessible::put_accValue(VARIANT child, BSTR value) {
    return standard_->put_accValue(child, value);
}

// Only a VT_I4 with a value of zero or more counts as a child id. CHILDID_SELF (0) gives 0, while
// a VT_EMPTY or a value of -3 gives -1.
LONG WrappedAccessible::IdOf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal >= 0 ? child.lVal : -1; }

// The length is taken from the string's size, so embedded nulls are kept. The caller owns the
// BSTR, and on a failed allocation *out is null with E_OUTOFMEMORY.
HRESULT WrappedAccessible::Text(const std::wstring& text, BSTR* out) {
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT WrappedAccessible::Number(LONG value, VARIANT* out) {
    // VariantInit sets out to empty without freeing what it held, so out must hold nothing that
    // needs freeing.
    VariantInit(out);
    out->vt = VT_I4;
    out->lVal = value;
    return S_OK;
}

}  // namespace orvalen

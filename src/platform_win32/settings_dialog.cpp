#include "platform_win32/settings_dialog.h"

#include <stdexcept>

#include "common/words.h"
#include "platform_win32/dialog_accessible.h"
#include "platform_win32/gdi_canvas.h"
#include "platform_win32/message_point.h"
#include "platform_win32/picture_set.h"
#include "system/windows_text.h"

namespace orvalen {
namespace {

constexpr wchar_t ClassName[] = L"OrvalenSettings";
// The controls' identifiers, clear of IDOK and IDCANCEL, which the dialog
// manager sends for Return and Escape: those keys stay inert.
constexpr int FirstControlId = 100;

void RegisterOnce(HINSTANCE instance) {
    static const bool registered = [instance] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
        windowClass.lpszClassName = ClassName;
        return RegisterClassExW(&windowClass) != 0;
    }();
    if (!registered) throw std::runtime_error("cannot register the settings dialog's window class");
}

}  // namespace

SettingsDialog::SettingsDialog(ClockApp& app, const SettingsForm& form, const PictureSet& pictures,
                               const ScaledDesktop& desktop, HWND owner)
    : app_(app), pictures_(pictures), desktop_(desktop), scale_{desktop.ScaleOf(form.Place())},
      ground_(CreateSolidBrush(GdiCanvas::ColourRef(Ground))) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterOnce(instance);
    const PixelRect size = scale_.ToDevice(DialogClientArea.Pixels());
    window_ = CreateWindowExW(0, ClassName, Widen(ProgramTitle).c_str(), WS_POPUP | WS_CLIPCHILDREN, 0, 0, size.width,
                              size.height, owner, nullptr, instance, nullptr);
    if (!window_) throw std::runtime_error("cannot make the settings dialog: " + WindowsErrorText(GetLastError()));
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SettingsDialog::Procedure));
    // Made in tab order: the style buttons, the boxes, then OK.
    for (int i = 0; i < StyleCount; ++i) {
        const auto style = static_cast<Style>(i);
        MakeControl(StyleButton(style), form.chosen.style == style);
    }
    for (int i = 0; i < OptionCount; ++i) {
        const auto option = static_cast<Option>(i);
        MakeControl(OptionBox(option), form.chosen[option]);
    }
    MakeControl(DialogControl::Ok, false);
    // The keyboard starts at the chosen style, as in every dialog of choices.
    focus_ = controls_[static_cast<int>(StyleButton(form.chosen.style))].button;
}

SettingsDialog::~SettingsDialog() {
    if (accessible_) accessible_->Disconnect();
    for (Control& control : controls_)
        if (control.accessible) control.accessible->Disconnect();
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
    DeleteObject(ground_);
}

// Captionless: the background picture paints the words, which name the
// control for assistive technology. Each kind starts a group; a group of
// option buttons is one stop of the Tab key, at the checked one (the button
// moves the stop as it is checked), and the arrow keys move in it.
HWND SettingsDialog::MakeControl(DialogControl control, bool checked) {
    const DialogControlDefinition& definition = Definition(control);
    const PixelRect place = scale_.ToDevice(definition.place.Pixels());
    const int index = static_cast<int>(control);
    const bool first = index == 0 || DialogControls[index - 1].kind != definition.kind;
    const DWORD style = definition.kind == ControlKind::StyleButton ? BS_AUTORADIOBUTTON
                        : definition.kind == ControlKind::OptionBox ? BS_AUTOCHECKBOX | WS_TABSTOP
                                                                    : BS_OWNERDRAW | WS_TABSTOP;
    const HWND button = CreateWindowExW(
        0, L"BUTTON", Widen(definition.words).c_str(), WS_CHILD | WS_VISIBLE | style | (first ? WS_GROUP : 0),
        place.left, place.top, place.width, place.height, window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(FirstControlId + index)), GetModuleHandleW(nullptr), nullptr);
    if (!button)
        throw std::runtime_error("cannot make the settings dialog's controls: " + WindowsErrorText(GetLastError()));
    // The words stay for screen readers; nothing draws them.
    SendMessageW(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    Control& made = controls_[index];
    made = {button, reinterpret_cast<WNDPROC>(GetWindowLongPtrW(button, GWLP_WNDPROC)), definition.kind, nullptr};
    SetWindowLongPtrW(button, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&made));
    SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SettingsDialog::ControlProcedure));
    return button;
}

// What a control answers beside its button: what it is to a screen reader
// (Wine's own objects for buttons tell neither the kind nor the state), and
// for OK, that the pointer goes through it to the dialog, whose clock
// decides what a press and a release there are, as on the background.
LRESULT CALLBACK SettingsDialog::ControlProcedure(HWND button, UINT message, WPARAM w, LPARAM l) {
    Control& control = *reinterpret_cast<Control*>(GetWindowLongPtrW(button, GWLP_USERDATA));
    if (message == WM_NCHITTEST && control.kind == ControlKind::OkButton) return HTTRANSPARENT;
    if (message == WM_GETOBJECT && static_cast<LONG>(l) == OBJID_CLIENT) {
        if (!control.accessible) control.accessible = MakeAccessible<ControlAccessible>(button, control.kind);
        if (control.accessible) return control.accessible->Answer(w);
    }
    return CallWindowProcW(control.buttonProcedure, button, message, w, l);
}

LRESULT CALLBACK SettingsDialog::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* self = reinterpret_cast<SettingsDialog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->OnMessage(message, w, l) : DefWindowProcW(window, message, w, l);
}

// A hidden dialog, made when the pointer first moved over the clock, costs
// nothing after: it goes to its place when it shows, not with every step of
// a drag of the clock it would open below.
void SettingsDialog::Present() {
    if (IsWindowVisible(window_)) Place();
}

// Moved only when the form's place changed.
void SettingsDialog::Place() {
    const SettingsForm* form = app_.Dialog();
    if (!form) return;
    const PixelPoint at = desktop_.ToDevice(form->Place());
    const PixelRect size = scale_.ToDevice(DialogClientArea.Pixels());
    if (!request_.Ask({at.x, at.y, size.width, size.height})) return;
    SetWindowPos(window_, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SettingsDialog::Show() {
    Place();
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetFocus(focus_);
}

// The window where Windows suggests, and its controls at their places, at
// the new scale.
void SettingsDialog::Rescale(DeviceScale scale, const RECT& suggested) {
    scale_ = scale;
    request_.Forget();
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    for (int i = 0; i < DialogControlCount; ++i) {
        const PixelRect place = scale_.ToDevice(DialogControls[i].place.Pixels());
        SetWindowPos(controls_[i].button, nullptr, place.left, place.top, place.width, place.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateRect(window_, nullptr, FALSE);
}

// A click, Space, an arrow key or assistive technology's press. A command
// without one of the controls (Return, Escape) does nothing.
void SettingsDialog::Command(HWND control) {
    for (int i = 0; i < DialogControlCount; ++i) {
        if (controls_[i].button != control) continue;
        const auto which = static_cast<DialogControl>(i);
        if (which == DialogControl::Ok) return app_.DialogOk();
        app_.DialogControlChanged(which, SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED);
    }
}

// OK shows the background under it, and its focus when the keyboard is in
// use.
void SettingsDialog::DrawOk(const DRAWITEMSTRUCT& item) {
    const PixelRect place = scale_.ToDevice(Definition(DialogControl::Ok).place.Pixels());
    POINT origin{};
    SetViewportOrgEx(item.hDC, -place.left, -place.top, &origin);
    GdiCanvas canvas(item.hDC, pictures_, scale_);
    ComposeDialog(canvas);
    SetViewportOrgEx(item.hDC, origin.x, origin.y, nullptr);
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) DrawFocusRect(item.hDC, &item.rcItem);
}

// A plain window has no dialog manager of its own to give the keyboard back
// to the control that had it.
void SettingsDialog::Activated(WPARAM w) {
    if (LOWORD(w) == WA_INACTIVE) {
        if (const HWND focus = GetFocus(); focus && IsChild(window_, focus)) focus_ = focus;
        return;
    }
    SetFocus(focus_);
}

// The clock decides what a press and a release are: a drag of the
// background, or a click of OK's hot spot.
void SettingsDialog::Pressed() {
    SetCapture(window_);
    app_.DialogPointerPressed(MessagePoint(desktop_));
}

// The capture goes after the clock heard the release: its loss, heard
// first, would end a press on OK without a click.
void SettingsDialog::Released() {
    app_.DialogPointerReleased(MessagePoint(desktop_));
    ReleaseCapture();
}

void SettingsDialog::Paint() {
    PAINTSTRUCT paint{};
    const HDC screen = BeginPaint(window_, &paint);
    GdiCanvas canvas(screen, pictures_, scale_);
    ComposeDialog(canvas);
    EndPaint(window_, &paint);
}

LRESULT SettingsDialog::OnMessage(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_COMMAND:
            if (HIWORD(w) == BN_CLICKED) Command(reinterpret_cast<HWND>(l));
            return 0;
        case WM_DRAWITEM: DrawOk(*reinterpret_cast<const DRAWITEMSTRUCT*>(l)); return TRUE;
        case WM_GETOBJECT:
            if (static_cast<LONG>(l) != OBJID_CLIENT) break;
            if (!accessible_) accessible_ = MakeAccessible<DialogAccessible>(window_);
            if (accessible_) return accessible_->Answer(w);
            break;
        case WM_ACTIVATE: Activated(w); return 0;
        case WM_LBUTTONDOWN: Pressed(); return 0;
        case WM_MOUSEMOVE: app_.DialogPointerMoved(MessagePoint(desktop_), (w & MK_LBUTTON) != 0); return 0;
        case WM_CAPTURECHANGED:
            if (reinterpret_cast<HWND>(l) != window_) app_.DialogPointerCaptureLost();
            return 0;
        case WM_LBUTTONUP: Released(); return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            SetBkColor(reinterpret_cast<HDC>(w), GdiCanvas::ColourRef(Ground));
            return reinterpret_cast<LRESULT>(ground_);
        case WM_PAINT: Paint(); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_DPICHANGED: Rescale(DeviceScale::ForDpi(HIWORD(w)), *reinterpret_cast<const RECT*>(l)); return 0;
        // A close by the window system discards the choices.
        case WM_CLOSE: app_.DialogClosedByWindowSystem(); return 0;
        default: break;
    }
    return DefWindowProcW(window_, message, w, l);
}

}  // namespace orvalen

#include "platform_win32/settings_dialog.h"

#include <stdexcept>

#include "common/words.h"
#include "platform_win32/gdi_canvas.h"
#include "platform_win32/message_point.h"
#include "platform_win32/picture_set.h"
#include "store/wide_text.h"

namespace orvalen {
namespace {

constexpr wchar_t ClassName[] = L"OrvalenSettings";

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
                               const ScaledDesktop& desktop)
    : app_(app), pictures_(pictures), desktop_(desktop), scale_{desktop.ScaleOf(form.Place())},
      ground_(CreateSolidBrush(GdiCanvas::ColourRef(Ground))) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterOnce(instance);
    const PixelRect size = scale_.ToDevice(DialogClientArea.Pixels());
    window_ = CreateWindowExW(0, ClassName, Widen(ProgramTitle).c_str(), WS_POPUP | WS_CLIPCHILDREN, 0, 0, size.width,
                              size.height, nullptr, nullptr, instance, nullptr);
    if (!window_) throw std::runtime_error("cannot make the settings dialog: " + SystemMessage(GetLastError()));
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SettingsDialog::Procedure));
    // Made in tab order: the style buttons, the boxes; the hot spot is no
    // control and takes no focus.
    for (int i = 0; i < StyleCount; ++i) {
        const auto style = static_cast<Style>(i);
        MakeControl(StyleButton(style), form.chosen.style == style);
    }
    for (int i = 0; i < OptionCount; ++i) {
        const auto option = static_cast<Option>(i);
        MakeControl(OptionBox(option), form.chosen[option]);
    }
}

SettingsDialog::~SettingsDialog() {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
    DeleteObject(ground_);
}

// Captionless: the background picture paints the words, which name the
// control for assistive technology.
HWND SettingsDialog::MakeControl(DialogControl control, bool checked) {
    const DialogControlDefinition& definition = Definition(control);
    const PixelRect place = scale_.ToDevice(definition.place.Pixels());
    const bool first = control == DialogControl::NormalStyle || control == DialogControl::BannerBox;
    const DWORD kind = definition.kind == ControlKind::StyleButton ? BS_AUTORADIOBUTTON : BS_AUTOCHECKBOX;
    const HWND button = CreateWindowExW(0, L"BUTTON", Widen(definition.words).c_str(),
                                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind | (first ? WS_GROUP : 0), place.left,
                                        place.top, place.width, place.height, window_, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    if (!button)
        throw std::runtime_error("cannot make the settings dialog's controls: " + SystemMessage(GetLastError()));
    // The words stay for screen readers; nothing draws them.
    SendMessageW(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    controls_[static_cast<int>(control)] = button;
    return button;
}

LRESULT CALLBACK SettingsDialog::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* self = reinterpret_cast<SettingsDialog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->Handle(message, w, l) : DefWindowProcW(window, message, w, l);
}

void SettingsDialog::Present() {
    const SettingsForm* form = app_.Dialog();
    if (!form) return;
    const PixelPoint at = desktop_.ToDevice(form->Place());
    SetWindowPos(window_, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window and its controls at their places at the new scale.
void SettingsDialog::Rescale(DeviceScale scale) {
    scale_ = scale;
    const PixelRect size = scale_.ToDevice(DialogClientArea.Pixels());
    SetWindowPos(window_, nullptr, 0, 0, size.width, size.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (int i = 0; i < DialogControlCount; ++i) {
        if (!controls_[i]) continue;
        const PixelRect place = scale_.ToDevice(DialogControls[i].place.Pixels());
        SetWindowPos(controls_[i], nullptr, place.left, place.top, place.width, place.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateRect(window_, nullptr, FALSE);
}

void SettingsDialog::Command(HWND control) {
    for (int i = 0; i < DialogControlCount; ++i) {
        if (controls_[i] != control) continue;
        const bool checked = SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
        app_.DialogControlChanged(static_cast<DialogControl>(i), checked);
    }
}

// The clock decides what a press and a release are: a drag of the
// background, or a click of OK's hot spot.
void SettingsDialog::Pressed() {
    SetCapture(window_);
    app_.DialogPointerPressed(MessagePoint(desktop_));
}

void SettingsDialog::Released() {
    ReleaseCapture();
    app_.DialogPointerReleased(MessagePoint(desktop_));
}

void SettingsDialog::Paint() {
    PAINTSTRUCT paint{};
    const HDC screen = BeginPaint(window_, &paint);
    GdiCanvas canvas(screen, pictures_, scale_);
    ComposeDialog(canvas);
    EndPaint(window_, &paint);
}

LRESULT SettingsDialog::Handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_COMMAND:
            if (HIWORD(w) == BN_CLICKED) Command(reinterpret_cast<HWND>(l));
            return 0;
        case WM_LBUTTONDOWN: Pressed(); return 0;
        case WM_MOUSEMOVE: app_.DialogPointerMoved(MessagePoint(desktop_)); return 0;
        case WM_LBUTTONUP: Released(); return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            SetBkColor(reinterpret_cast<HDC>(w), GdiCanvas::ColourRef(Ground));
            return reinterpret_cast<LRESULT>(ground_);
        case WM_PAINT: Paint(); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_DPICHANGED: Rescale(DeviceScale::ForDpi(HIWORD(w))); return 0;
        // A close by the window system discards the choices.
        case WM_CLOSE: app_.DialogClosedByWindowSystem(); return 0;
        default: return DefWindowProcW(window_, message, w, l);
    }
}

}  // namespace orvalen

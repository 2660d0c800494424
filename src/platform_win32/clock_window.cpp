#include "platform_win32/clock_window.h"

#include <algorithm>
#include <stdexcept>

#include "common/words.h"
#include "platform_win32/clock_accessible.h"
#include "platform_win32/gdi_canvas.h"
#include "platform_win32/message_point.h"
#include "platform_win32/picture_set.h"
#include "system/windows_text.h"

namespace orvalen {
namespace {

constexpr UINT_PTR RevealTimerId = 1;
constexpr WPARAM AnyButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2;

bool Down(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// F10 is a system key: it comes as WM_SYSKEYDOWN, as every key with Alt.
KeyPress PressOf(WPARAM key) {
    const Key which = key == VK_APPS ? Key::Menu : key == VK_F10 ? Key::F10 : Key::Other;
    return {which, Down(VK_SHIFT), Down(VK_CONTROL), Down(VK_MENU) || Down(VK_LWIN) || Down(VK_RWIN)};
}

}  // namespace

ClockWindow::ClockWindow(ClockApp& app, const PictureSet& pictures, const ScaledDesktop& desktop,
                         const std::wstring& className, ProgramMessages programMessages)
    : app_(app), programMessages_(std::move(programMessages)), model_(app.ClockModel()), pictures_(pictures),
      desktop_(desktop), canvas_(CreateCompatibleDC(nullptr)), frame_(model_.elements) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // Double-clicks end the clock; the program draws every pixel itself.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = &ClockWindow::Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
    windowClass.lpszClassName = className.c_str();
    if (!RegisterClassExW(&windowClass)) throw std::runtime_error("cannot register the clock's window class");
    window_ = CreateWindowExW(0, className.c_str(), Widen(ProgramTitle).c_str(), WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                              windowClass.hInstance, this);
    if (!window_) throw std::runtime_error("cannot make the clock's window: " + WindowsErrorText(GetLastError()));
    scale_ = DeviceScale::ForDpi(GetDpiForWindow(window_));
}

ClockWindow::~ClockWindow() {
    if (accessible_) accessible_->Disconnect();
    if (canvasBitmap_) DeleteObject(SelectObject(canvas_, canvasOld_));
    DeleteDC(canvas_);
    DestroyWindow(window_);
}

LRESULT CALLBACK ClockWindow::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(l);
        auto* self = static_cast<ClockWindow*>(create->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<ClockWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->OnMessage(message, w, l) : DefWindowProcW(window, message, w, l);
}

void ClockWindow::Present() {
    const std::span<const PixelRect> changed = frame_.Take(model_.elements);
    const PixelRect model = model_.Place();
    const bool showing = model_.Visible && !model.IsEmpty();
    if (showing) StandAt(model);
    // Shown without taking the keyboard from the window the user types in.
    if (showing != static_cast<bool>(IsWindowVisible(window_))) {
        if (showing) AppWindowStyle();
        ShowWindow(window_, showing ? SW_SHOWNOACTIVATE : SW_HIDE);
    }
    // Once a minute, when the words change, never per tick.
    if (accessible_ && app_.NewFaceWords())
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
    if (changed.empty() || !showing) return;
    const HDC screen = GetDC(window_);
    for (const PixelRect& rect : changed) {
        Compose(rect);
        const PixelRect device = scale_.ToDevice(rect);
        BitBlt(screen, device.left, device.top, device.width, device.height, canvas_, device.left, device.top, SRCCOPY);
    }
    ReleaseDC(window_, screen);
}

// An unowned window has its task-bar button on Windows either way. Under
// Wine the style has an X window manager manage the window from its first
// showing: else it stands above every window, the clock's own included,
// until its dialog first shows, when Wine unmaps it and maps it again as a
// managed one under the user's hands. Given once the window has its place
// and size, as Wine only then hands it to the window manager, which
// otherwise answers the moves of a window not yet shown after it shows.
void ClockWindow::AppWindowStyle() {
    const LONG_PTR style = GetWindowLongPtrW(window_, GWL_EXSTYLE);
    if ((style & WS_EX_APPWINDOW) == 0) SetWindowLongPtrW(window_, GWL_EXSTYLE, style | WS_EX_APPWINDOW);
}

// Where the monitors put the model's place, at the scale Windows then gives
// the window: a move onto a monitor of another scale is made again at that
// scale.
void ClockWindow::StandAt(const PixelRect& model) {
    constexpr int ScalesTried = 2;
    for (int tries = 0; tries < ScalesTried; ++tries) {
        const PixelPoint at = desktop_.ToDevice(model);
        const PixelRect place{at.x, at.y, scale_.ToDevice(model.width), scale_.ToDevice(model.height)};
        if (!request_.Ask(place)) return;
        // The canvas only grows at a scale: every change is drawn on it, out
        // of sight too, so the strip going in and out again draws nothing
        // but what changed.
        if (place.width > canvasSize_.width || place.height > canvasSize_.height)
            ResizeCanvas(std::max(place.width, canvasSize_.width), std::max(place.height, canvasSize_.height));
        SetWindowPos(window_, nullptr, place.left, place.top, place.width, place.height,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        Adopt(DeviceScale::ForDpi(GetDpiForWindow(window_)));
    }
}

// A new scale: a new canvas and a new place at the next Present.
void ClockWindow::Adopt(DeviceScale scale) {
    if (scale.factor == scale_.factor) return;
    scale_ = scale;
    canvasSize_ = {};
    request_.Forget();
}

void ClockWindow::Compose(const PixelRect& rect) {
    const PixelRect device = scale_.ToDevice(rect);
    const int saved = SaveDC(canvas_);
    IntersectClipRect(canvas_, device.left, device.top, device.Right(), device.Bottom());
    GdiCanvas canvas(canvas_, pictures_, scale_);
    frame_.Compose(canvas, rect);
    RestoreDC(canvas_, saved);
}

// A new canvas holds the whole face.
void ClockWindow::ResizeCanvas(int width, int height) {
    void* bits = nullptr;
    const HBITMAP bitmap = MakeBitmap(width, height, &bits);
    if (!bitmap) throw std::runtime_error("cannot make the clock's picture: " + WindowsErrorText(GetLastError()));
    const HGDIOBJ old = SelectObject(canvas_, bitmap);
    if (canvasBitmap_) DeleteObject(canvasBitmap_);
    else canvasOld_ = old;
    canvasBitmap_ = bitmap;
    canvasSize_ = {0, 0, width, height};
    Compose(scale_.ToModel(canvasSize_));
    InvalidateRect(window_, nullptr, FALSE);
}

// It would repeat: the clock's life stops it when it has fired.
void ClockWindow::StartRevealTimer(std::chrono::milliseconds due) {
    SetTimer(window_, RevealTimerId, static_cast<UINT>(due.count()), nullptr);
}

void ClockWindow::StopRevealTimer() { KillTimer(window_, RevealTimerId); }

// The pointer is held by the clock until every button is up, so that a drag
// that outruns the window still reaches it.
void ClockWindow::Pressed() {
    SetCapture(window_);
    app_.PointerPressed(MessagePoint(desktop_));
}

// The capture goes after the clock heard the release: its loss, heard
// first, would end the press without a click.
void ClockWindow::Released(WPARAM buttons) {
    const bool stillHeld = (buttons & AnyButton) != 0;
    app_.PointerReleased(MessagePoint(desktop_), stillHeld);
    if (!stillHeld) ReleaseCapture();
}

// Where the window system put it elsewhere than asked, the clock takes that
// place; told from the event loop, not from inside the move the clock itself
// made. Not a place it asked for before the last (under Wine, an X window
// manager tells of the moves of a drag late); on Windows a move is told of
// before the next is asked.
void ClockWindow::Moved(const WINDOWPOS& position) {
    const std::optional<PixelRect>& asked = request_.Last();
    if ((position.flags & SWP_NOMOVE) != 0 || !asked) return;
    const PixelPoint at{position.x, position.y};
    if (at == asked->TopLeft() || request_.AskedBeforeTheLast(at)) return;
    PostMessageW(window_, PlaceMessage, static_cast<WPARAM>(position.x), static_cast<LPARAM>(position.y));
}

void ClockWindow::StandsAt(int x, int y) {
    RECT now{};
    GetWindowRect(window_, &now);
    // A later move has overtaken this one.
    if (now.left != x || now.top != y) return;
    request_.Heard({x, y});
    app_.WindowStandsAt(
        {desktop_.ToModel(PixelRect{x, y, now.right - now.left, now.bottom - now.top}), false, std::nullopt});
}

// A monitor's scale changed, or the window went onto a monitor of another
// one: the platform reads the monitors again, and the clock learns where it
// now stands in its own pixels.
// It goes where Windows suggests, at the new scale: there it stays under
// the pointer of a drag onto the other monitor.
void ClockWindow::DpiChanged(UINT message, WPARAM w, LPARAM l) {
    programMessages_(message, w, l);
    Adopt(DeviceScale::ForDpi(HIWORD(w)));
    const RECT& suggested = *reinterpret_cast<const RECT*>(l);
    const PixelRect place{suggested.left, suggested.top, suggested.right - suggested.left,
                          suggested.bottom - suggested.top};
    request_.Ask(place);
    ResizeCanvas(place.width, place.height);
    SetWindowPos(window_, nullptr, place.left, place.top, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    PostMessageW(window_, PlaceMessage, static_cast<WPARAM>(place.left), static_cast<LPARAM>(place.top));
}

void ClockWindow::Paint() {
    PAINTSTRUCT paint{};
    const HDC screen = BeginPaint(window_, &paint);
    const RECT& r = paint.rcPaint;
    BitBlt(screen, r.left, r.top, r.right - r.left, r.bottom - r.top, canvas_, r.left, r.top, SRCCOPY);
    EndPaint(window_, &paint);
}

LRESULT ClockWindow::AnswerReader(WPARAM w, LPARAM l) {
    if (static_cast<LONG>(l) == OBJID_CLIENT) {
        if (!accessible_) accessible_ = MakeAccessible<ClockAccessible>(window_, app_, ActionMessage);
        if (accessible_) return accessible_->Answer(w);
    }
    return DefWindowProcW(window_, WM_GETOBJECT, w, l);
}

void ClockWindow::Act(WPARAM action) {
    switch (static_cast<ClockAction>(action)) {
        case ClockAction::OpenSettings: app_.OpenSettings(); break;
        case ClockAction::SaveAndExit: app_.SaveAndExit(); break;
    }
}

LRESULT ClockWindow::OnMessage(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: Pressed(); return 0;
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK:
            SetCapture(window_);
            app_.PointerDoubleClicked(MessagePoint(desktop_));
            return 0;
        case WM_MOUSEMOVE: app_.PointerMoved(MessagePoint(desktop_), (w & AnyButton) != 0); return 0;
        // Taken away by another window, a message box, a locked screen.
        case WM_CAPTURECHANGED:
            if (reinterpret_cast<HWND>(l) != window_) app_.PointerCaptureLost();
            return 0;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP: Released(w); return 0;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (app_.KeyPressed(PressOf(w))) return 0;
            return DefWindowProcW(window_, message, w, l);
        case WM_TIMER:
            if (w == RevealTimerId) app_.RevealTimerFired();
            return 0;
        case WM_WINDOWPOSCHANGED: Moved(*reinterpret_cast<const WINDOWPOS*>(l)); return 0;
        case PlaceMessage: StandsAt(static_cast<int>(static_cast<INT_PTR>(w)), static_cast<int>(l)); return 0;
        case WM_DPICHANGED: DpiChanged(message, w, l); return 0;
        case WM_GETOBJECT: return AnswerReader(w, l);
        case ActionMessage: Act(w); return 0;
        case WM_PAINT: Paint(); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_CLOSE: app_.ClosedByWindowSystem(); return 0;
        default:
            if (programMessages_(message, w, l)) return 0;
            return DefWindowProcW(window_, message, w, l);
    }
}

}  // namespace orvalen

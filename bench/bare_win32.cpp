// The reference of orvalen.exe under Wine: a frameless white Win32 window
// of the clock's size and place, shown without taking the keyboard, whose
// one 500 ms timer repaints all of it.

#include <windows.h>

namespace {

constexpr int WindowLeft = 353, WindowTop = 236, WindowWidth = 283, WindowHeight = 386;
constexpr UINT RepaintMs = 500;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_TIMER: InvalidateRect(window, nullptr, FALSE); return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            const HDC screen = BeginPaint(window, &paint);
            FillRect(screen, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            EndPaint(window, &paint);
            return 0;
        }
        case WM_ERASEBKGND: return 1;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcW(window, message, w, l);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"OrvalenBareWin32";
    if (!RegisterClassExW(&windowClass)) return 1;
    const HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Bare Win32", WS_POPUP, WindowLeft, WindowTop,
                                        WindowWidth, WindowHeight, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    ShowWindow(window, SW_SHOWNOACTIVATE);
    SetTimer(window, 1, RepaintMs, nullptr);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}

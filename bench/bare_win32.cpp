// The reference of orvalen.exe under Wine: a frameless white Win32 window
// of the clock's size and place, shown without taking the keyboard, whose
// one 500 ms timer repaints all of it.
//
// With --strip, the reference of the clock with its reveal strip out: the
// window is as tall as the clock with the strip, and a second timer, every
// 16 ms as the clock's reveal timer, repaints the strip's area as well.

#include <windows.h>

#include <cwchar>

namespace {

constexpr int WindowLeft = 353, WindowTop = 236, WindowWidth = 283, WindowHeight = 386;
constexpr UINT RepaintMs = 500;
// The strip's picture below the face, 21 pixels tall, one pixel in from the
// left edge.
constexpr RECT Strip{1, WindowHeight, WindowWidth, WindowHeight + 21};
constexpr UINT StripMs = 16;
constexpr UINT_PTR RepaintTimer = 1, StripTimer = 2;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_TIMER: InvalidateRect(window, w == StripTimer ? &Strip : nullptr, FALSE); return 0;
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

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    const bool strip = std::wcscmp(commandLine, L"--strip") == 0;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"OrvalenBareWin32";
    if (!RegisterClassExW(&windowClass)) return 1;
    const int height = strip ? static_cast<int>(Strip.bottom) : WindowHeight;
    const HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Bare Win32", WS_POPUP, WindowLeft, WindowTop,
                                        WindowWidth, height, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    ShowWindow(window, SW_SHOWNOACTIVATE);
    SetTimer(window, RepaintTimer, RepaintMs, nullptr);
    if (strip) SetTimer(window, StripTimer, StripMs, nullptr);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}

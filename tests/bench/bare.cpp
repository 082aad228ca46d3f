// The benchmark's yardstick: an empty window, a tray icon and a one-second timer.
#include <windows.h>

#include <shellapi.h>

int WINAPI wWinMain(HINSTANCE module, HINSTANCE /*unused*/, PWSTR /*arguments*/, int /*show*/) {
    WNDCLASSW windowClass{};
    // The default procedure destroys the window on WM_CLOSE but posts no WM_QUIT, which shapes the
    // loop below.
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = module;
    windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    windowClass.lpszClassName = L"Bare";
    RegisterClassW(&windowClass);

    NOTIFYICONDATAW icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = CreateWindowExW(0, L"Bare", L"Bare", WS_OVERLAPPEDWINDOW, 267, 200, 280, 190,
                                nullptr, nullptr, module, nullptr);
    icon.uFlags = NIF_ICON;
    icon.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    Shell_NotifyIconW(NIM_ADD, &icon);
    // With no callback, each tick comes through the queue and wakes the loop once a second.
    SetTimer(icon.hWnd, 1, 1000, nullptr);
    ShowWindow(icon.hWnd, SW_SHOW);

    // IsWindow is tested before each wait; without it GetMessageW would go on waiting after the
    // window had closed.
    for (MSG message{}; IsWindow(icon.hWnd) && GetMessageW(&message, nullptr, 0, 0) > 0;) {
        DispatchMessageW(&message);
    }
    Shell_NotifyIconW(NIM_DELETE, &icon);
    return 0;
}

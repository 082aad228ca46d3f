// The desktop tests' eyes inside Wine. Reads one command a line and answers each with a line of
// JSON:
//
//   windows                     every top-level window, with its children
//   send|post WINDOW ID W L     a message
//   hide WINDOW                 hides it
//   dock WINDOW                 moves it to its parent's corner
//   register NAME               the id of a registered message
//   drop-tray-icon WINDOW       removes a window's tray icon, as a dying taskbar would
#include <windows.h>

#include <shellapi.h>

#include <array>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr UINT PatienceMs = 30'000;

UINT_PTR Number(HWND window) {
    return reinterpret_cast<UINT_PTR>(window);
}

std::string Quoted(std::wstring_view text) {
    std::ostringstream json;
    for (const int unit : text) {
        json << "\\u" << std::hex << std::setw(4) << std::setfill('0') << unit;
    }
    return '"' + json.str() + '"';
}

std::string Describe(HWND window);

// Enumerating takes a snapshot; walking with GetWindow would lose windows as their order changes.
std::string DescribeChildren(HWND parent) {
    std::vector<HWND> windows;
    const auto collect = [](HWND window, LPARAM list) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    };
    if (parent) {
        EnumChildWindows(parent, collect, reinterpret_cast<LPARAM>(&windows));
    } else {
        EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
    }
    std::string json;
    for (HWND window : windows) {
        json += (json.empty() ? "" : ",") + Describe(window);
    }
    return '[' + json + ']';
}

std::string Describe(HWND window) {
    std::array<wchar_t, 64> kind{};
    GetClassNameW(window, kind.data(), kind.size());
    std::array<wchar_t, 512> text{};
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_NORMAL, PatienceMs, nullptr);
    WINDOWINFO info{};
    info.cbSize = sizeof info;
    GetWindowInfo(window, &info);
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);

    std::ostringstream json;
    const auto box = [&json](const char* name, const RECT& rect) {
        json << ",\"" << name << "\":[" << rect.left << ',' << rect.top << ','
             << rect.right - rect.left << ',' << rect.bottom - rect.top << ']';
    };
    json << "{\"handle\":" << Number(window) << ",\"kind\":" << Quoted(kind.data())
         << ",\"text\":" << Quoted(text.data()) << ",\"visible\":" << IsWindowVisible(window)
         << ",\"enabled\":" << IsWindowEnabled(window)
         << ",\"focused\":" << (thread.hwndFocus == window)
         << ",\"active\":" << (GetForegroundWindow() == window);
    box("frame", info.rcWindow);
    box("client", info.rcClient);
    json << ",\"children\":" << DescribeChildren(window) << '}';
    return json.str();
}

std::string Answer(std::istringstream line) {
    std::string command;
    line >> command;
    if (command == "windows") {
        return DescribeChildren(nullptr);
    }
    if (command == "register") {
        std::string name;
        line >> name;
        return std::to_string(RegisterWindowMessageA(name.c_str()));
    }

    UINT_PTR handle = 0;
    UINT id = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    line >> handle >> id >> wParam >> lParam;
    auto* window = reinterpret_cast<HWND>(handle);
    if (command == "send") {
        return std::to_string(SendMessageW(window, id, wParam, lParam));
    }
    if (command == "post") {
        return std::to_string(PostMessageW(window, id, wParam, lParam));
    }
    if (command == "hide") {
        return std::to_string(ShowWindow(window, SW_HIDE));
    }
    if (command == "dock") {
        return std::to_string(
            SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    }
    NOTIFYICONDATAW icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = window;
    return std::to_string(Shell_NotifyIconW(NIM_DELETE, &icon));
}

}  // namespace

int main() {
    for (std::string line; std::getline(std::cin, line);) {
        std::cout << Answer(std::istringstream{line}) << std::endl;
    }
}

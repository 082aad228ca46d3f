// An icon in the notification area.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <functional>
#include <string_view>

#include "toolkit/Window.h"

enum class MouseAction { LeftClick = 1, RightClick = 2 };

class NotifyIcon {
public:
    // `action` may destroy this object.
    explicit NotifyIcon(std::function<void(MouseAction)> action);
    ~NotifyIcon() { RemoveIcon(); }

    // Without a taskbar, the icon appears as soon as there is one.
    void AddIcon(HICON icon, std::wstring_view tooltip);
    void RemoveIcon();

private:
    Reply OnMessage(const Message& message);

    std::function<void(MouseAction)> Action;
    UINT taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
    NOTIFYICONDATAW data_{};
    bool added_ = false;
    Window window_;  // hidden but top-level, since only those hear broadcasts
};

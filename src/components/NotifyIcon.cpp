/*
 * Keeps an icon in the notification area and turns the shell's messages about it into calls of
 * Action. The icon's data is kept after adding, because the same record is needed to remove it and
 * to add it again when the taskbar is recreated.
 */
#include "components/NotifyIcon.h"

namespace {

constexpr UINT IconMessage = WM_APP;

}  // namespace

NotifyIcon::NotifyIcon(std::function<void(MouseAction)> action)
    : Action{std::move(action)}, window_{{}, std::bind_front(&NotifyIcon::OnMessage, this)} {}

void NotifyIcon::AddIcon(HICON icon, std::wstring_view tooltip) {
    data_ = {};
    data_.cbSize = sizeof data_;
    data_.hWnd = window_.Handle();
    data_.uFlags = NIF_ICON | NIF_TIP | NIF_MESSAGE;
    data_.uCallbackMessage = IconMessage;
    data_.hIcon = icon;
    // A longer tooltip is cut, and the last character stays zero to end the text.
    tooltip.copy(data_.szTip, std::size(data_.szTip) - 1);
    // Set whatever the outcome of the call below, so that OnMessage tries again once a taskbar
    // appears.
    added_ = true;
    Shell_NotifyIconW(NIM_ADD, &data_);
}

void NotifyIcon::RemoveIcon() {
    if (added_) {
        added_ = false;
        Shell_NotifyIconW(NIM_DELETE, &data_);
    }
}

Reply NotifyIcon::OnMessage(const Message& message) {
    if (message.id == taskbarCreated_ && added_) {
        Shell_NotifyIconW(NIM_ADD, &data_);
    } else if (message.id == IconMessage && message.lParam == WM_LBUTTONUP) {
        // The callback may destroy this object, so no member is used after it.
        Action(MouseAction::LeftClick);
    } else if (message.id == IconMessage && message.lParam == WM_RBUTTONUP) {
        Action(MouseAction::RightClick);
    } else if (message.id != WM_CLOSE) {  // the window must last as long as the icon
        return LeftToWindows;
    }
    return Handled;
}

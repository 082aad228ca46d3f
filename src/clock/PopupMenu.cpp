#include "clock/PopupMenu.h"

#include "toolkit/Dialog.h"
#include "toolkit/Error.h"

namespace {

// Windows does not repaint an entry that changes while its menu is open.
void RepaintOpenMenu() {
    const auto repaint = [](HWND window, LPARAM /*unused*/) -> BOOL {
        constexpr ULONG_PTR MenuWindowClass = 32768;
        if (GetClassLongPtrW(window, GCW_ATOM) == MenuWindowClass) {
            InvalidateRect(window, nullptr, FALSE);
        }
        return TRUE;
    };
    EnumThreadWindows(GetCurrentThreadId(), repaint, 0);
}

}  // namespace

PopupMenu::PopupMenu() : menu_{Check(CreatePopupMenu(), L"create the menu")} {
    for (const auto& [id, caption] : MenuEntries) {
        Check(AppendMenuW(menu_.get(), caption ? MF_STRING : MF_SEPARATOR, id, caption),
              L"fill the menu");
    }
}

void PopupMenu::Open(HWND owner) {
    POINT pointer{};
    GetCursorPos(&pointer);
    // A click elsewhere closes the menu only if the program is in the foreground, and the next
    // menu stays open only if a message follows this one.
    SetForegroundWindow(Dialog::Current() ? Dialog::Current() : owner);
    TrackPopupMenu(menu_.get(), TPM_LEFTALIGN, pointer.x, pointer.y, 0, owner, nullptr);
    PostMessageW(owner, WM_NULL, 0, 0);
}

void PopupMenu::Enable(MenuId id, bool enabled) {
    EnableMenuItem(menu_.get(), id, enabled ? MF_ENABLED : MF_GRAYED);
    RepaintOpenMenu();
}

void PopupMenu::SetChecked(MenuId id, bool checked) {
    CheckMenuItem(menu_.get(), id, checked ? MF_CHECKED : MF_UNCHECKED);
}

bool PopupMenu::IsChecked(MenuId id) const {
    return (GetMenuState(menu_.get(), id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

// The pop-up menu, which the window and the tray icon share.
#pragma once

#include <windows.h>

#include "clock/MenuEntries.h"
#include "toolkit/Handles.h"

class PopupMenu {
public:
    PopupMenu();

    // Opens at the pointer and returns once closed. The choice reaches `owner` as WM_COMMAND.
    void Open(HWND owner);

    void Enable(MenuId id, bool enabled);
    void SetChecked(MenuId id, bool checked);
    bool IsChecked(MenuId id) const;

private:
    UniqueMenu menu_;
};

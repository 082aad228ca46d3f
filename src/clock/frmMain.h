// The skinned main window.
#pragma once

#include <windows.h>

#include <optional>

#include "clock/Alarm.h"
#include "clock/HotSpots.h"
#include "clock/PopupMenu.h"
#include "clock/StatusLine.h"
#include "components/IconMenu.h"
#include "components/ImageList.h"
#include "components/MMControl.h"
#include "components/NotifyIcon.h"
#include "components/WindowSkin.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Timer.h"
#include "toolkit/Window.h"

class frmMain {
public:
    explicit frmMain(Alarm& alarm);

    // Loads the window and makes it visible. Unloading it ends the message loop.
    void Show();

private:
    void Load();
    void ShapeDial();
    void RestorePosition();
    void LoadIconMenu();
    void Unload();

    Reply OnMessage(const Message& message);
    Reply OnOwnerMessage(const Message& message);
    void OnPaint();
    void MouseDown(MouseButton button, POINT pointer);
    void SysIco_Action(MouseAction action);
    void mnuPOP_Click(MenuId entry);
    void mnuShow_Click();
    void mnuAB_Click();
    void Image4_Click();
    void Timer1_Timer();

    void CheckAlarm();
    void ShowMarks();
    const Picture& CurrentSkin() const;
    HWND Handle() const { return window_.Handle(); }

    Alarm& alarm_;
    bool loaded_ = false;

    Window owner_;  // never shown: having an owner keeps the window off the taskbar
    Window window_;
    PopupMenu mnuPOP;
    ImageList ImageList1;  // the menu's icons
    PictureBox Dial;
    HICON Picture1;  // the tray icon's picture
    MMControl MMC;   // plays the alarm's sound
    Timer Timer1;    // the tick
    StatusLine Label1;
    HotSpot Image4;  // the alarm button
    HotSpot Image3;  // Minimize
    HotSpot Image2;  // Close
    HotSpot Image1;  // About
    HotSpots hotSpots_;

    // Held from Load to Unload.
    std::optional<NotifyIcon> SysIco;
    std::optional<WindowSkin> Skin;
    std::optional<IconMenu> MenuIcons;
};

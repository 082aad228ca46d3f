// The dialog in which the alarm's time is chosen.
#pragma once

#include <windows.h>

#include <functional>

#include "clock/Alarm.h"
#include "toolkit/Dialog.h"

class frmUI final : public Dialog {
public:
    // `showMarks` is called once Set has changed the alarm, before the dialog closes.
    frmUI(Alarm& alarm, std::function<void()> showMarks);

private:
    void Load() override;
    void Click(int id) override;
    void ApplyAlarmTime();

    HWND AddList(const TwipRect& place, int first, int last, int selected);

    Alarm& alarm_;
    std::function<void()> showMarks_;

    HWND List1 = nullptr;   // hours
    HWND List2 = nullptr;   // minutes
    HWND List3 = nullptr;   // seconds
    HWND Combo1 = nullptr;  // AM or PM
};

/*
 * Lets the user pick an alarm time from lists of hours, minutes and seconds and an AM or PM box,
 * which start at the current time. Set joins the chosen items into one text for Alarm::Set, has
 * the marks refreshed through the callback and closes; Cancel just closes. Load clears AlarmTime,
 * so the dialog may be opened only while no alarm is set.
 */
#include "clock/frmUI.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <array>

#include "toolkit/Regional.h"
#include "toolkit/Resources.h"

namespace {

// The two buttons. Their ids are not IDOK and IDCANCEL, so Enter and Esc press neither.
enum Command1 { Set = 100, Cancel };

constexpr int Rows = 7;  // that a list shows

// Every item of every list has two characters. Empty if none is chosen.
std::wstring ChosenItem(HWND list, UINT getIndex, UINT getText) {
    // Two characters and the closing null fill the buffer exactly; a longer item would overrun it.
    std::array<wchar_t, 3> text{};
    // With nothing chosen the index is negative and the text stays empty, which ReadAlarmText
    // later rejects.
    if (const LRESULT index = SendMessageW(list, getIndex, 0, 0); index >= 0) {
        SendMessageW(list, getText, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(text.data()));
    }
    return text.data();
}

}  // namespace

frmUI::frmUI(Alarm& alarm, std::function<void()> showMarks)
    : Dialog{{.caption = L"Set Alarm Time", .frame = 0, .width = 4050, .height = 2130}},
      alarm_{alarm},
      showMarks_{std::move(showMarks)} {}

void frmUI::Load() {
    const TimeOfDay now = TimeOfDay::Of(Now());
    alarm_.AlarmTime.clear();
    SetProgramIcon(Handle());

    List1 = AddList({240, 600, 735, 1425}, 1, 12, now.Hour12());
    List2 = AddList({1080, 600, 735, 1425}, 0, 59, now.minute);
    List3 = AddList({1920, 600, 735, 1425}, 0, 59, now.second);

    // The height given to a drop-down list is its height when open; its font sets the closed one.
    Combo1 = Add({WC_COMBOBOXW, WS_TABSTOP | CBS_DROPDOWNLIST, {2760, 600, 1215, 3 * 315}});
    ComboBox_AddString(Combo1, L"AM");
    ComboBox_AddString(Combo1, L"PM");
    ComboBox_SetCurSel(Combo1, now.IsPM() ? 1 : 0);

    Add({WC_BUTTONW, WS_TABSTOP, {2760, 1200, 1215, 375}, L"Set", Command1::Set});
    Add({WC_BUTTONW, WS_TABSTOP, {2760, 1680, 1215, 375}, L"Cancel", Command1::Cancel});

    const Control Label1{.windowClass = WC_STATICW,
                         .style = SS_LEFTNOWORDWRAP,
                         .place = {120, 120, 2655, 375},
                         .text = L"HOUR: MIN: SEC:",
                         .font = {L"MS Sans Serif", 13.5, FW_BOLD}};
    Add(Label1);
}

HWND frmUI::AddList(const TwipRect& place, int first, int last, int selected) {
    HWND list = Add({.windowClass = WC_LISTBOXW,
                     .style = WS_TABSTOP | WS_VSCROLL | LBS_NOINTEGRALHEIGHT,
                     .place = place,
                     .extendedStyle = WS_EX_CLIENTEDGE});
    for (int number = first; number <= last; ++number) {
        ListBox_AddString(list, TwoDigits(number).c_str());
    }
    RECT inside{};
    GetClientRect(list, &inside);
    // The inner height is shared out among the rows. LBS_NOINTEGRALHEIGHT keeps Windows from
    // resizing the list to fit whole rows.
    ListBox_SetItemHeight(list, 0, inside.bottom / Rows);
    ListBox_SetCurSel(list, selected - first);
    // Puts the choice in the middle row: minute 30 gives 30 - 3 = 27 at the top, so 27 to 33 show.
    // Near the start, the list begins at its first item.
    ListBox_SetTopIndex(list, std::max(0, selected - first - Rows / 2));
    return list;
}

void frmUI::Click(int id) {
    if (id == Command1::Set) {
        ApplyAlarmTime();
    } else if (id == Command1::Cancel) {
        Unload();
    }
}

void frmUI::ApplyAlarmTime() {
    const auto number = [](HWND list) { return ChosenItem(list, LB_GETCURSEL, LB_GETTEXT); };
    // For example, 07, 05, 09 and PM give "07:05:09PM", which is read as 19:05:09.
    alarm_.Set(number(List1) + L':' + number(List2) + L':' + number(List3) +
                   ChosenItem(Combo1, CB_GETCURSEL, CB_GETLBTEXT),
               Now());
    // The marks are derived from the alarm's state, so this has to follow Set.
    showMarks_();
    Unload();
}

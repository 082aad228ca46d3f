// The entries of the pop-up menu.
#pragma once

#include <array>

enum MenuId : unsigned { mnuSA = 1, mnuCA, mnuSR, mnusap, mnuAB, mnuShow, mnuExit };

struct MenuEntry {
    MenuId id;
    const wchar_t* caption;  // null for a separator
};

inline constexpr std::array<MenuEntry, 7> MenuEntries{{
    {mnuSA, L"Se&t Alarm"},
    {mnuCA, L"&Cancel Alarm"},
    {mnuSR, L"Stop &Ring"},
    {mnusap, nullptr},
    {mnuAB, L"&About"},
    {mnuShow, L"&Show\\Hide"},
    {mnuExit, L"E&xit"},
}};

// The ids count up from mnuSA in the order of MenuEntries, so mnuShow, 6, finds index 5. A new
// entry needs the same place in both.
constexpr const wchar_t* CaptionOf(MenuId id) {
    return MenuEntries.at(id - mnuSA).caption;
}

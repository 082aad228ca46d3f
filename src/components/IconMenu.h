// Draws a window's pop-up menus with an icon beside each entry, in the system's colours.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <map>
#include <string>

#include "toolkit/Drawing.h"
#include "toolkit/MessageLoop.h"

class IconMenu : Immovable {
public:
    static constexpr int PlainStyle = 0;
    static constexpr int GutterStyle = 1;  // any other number draws as this one

    ~IconMenu() { Detach(); }

    void Attach(HWND window);
    void Detach();

    void SetImageList(HIMAGELIST images) { images_ = images; }
    void SetItemIcon(const std::wstring& caption, int index) { icons_[caption] = index; }

    int Style() const { return style_; }
    void SetStyle(int style) { style_ = style; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR self, DWORD_PTR unused);
    Reply OnMessage(const Message& message);

    void TakeOver(HMENU menu);
    void MeasureEntry(MEASUREITEMSTRUCT& entry) const;
    void DrawEntry(const DRAWITEMSTRUCT& entry) const;
    void DrawEntryIcon(HDC dc, POINT topLeft, int index, COLORREF behind, bool greyed) const;
    Reply FindAccessKey(wchar_t key) const;
    std::wstring Caption(ULONG_PTR position) const;

    HWND window_ = nullptr;
    HIMAGELIST images_ = nullptr;
    std::map<std::wstring, int> icons_;
    int style_ = GutterStyle;

    HMENU menu_ = nullptr;  // the one that is open
    UniqueFont font_;
};

// One right-aligned line of text over the skin.
#pragma once

#include <windows.h>

#include <string>

#include "toolkit/PictureBox.h"
#include "toolkit/Resources.h"

class StatusLine {
public:
    StatusLine(HWND parent, const TwipRect& place, COLORREF colour)
        : box_{parent, place}, colour_{colour} {}

    void Show(const std::wstring& text, const Picture& skin);

private:
    PictureBox box_;
    COLORREF colour_;
};

// A child window that keeps what is drawn on it, and shows a drawing only once it is whole.
#pragma once

#include <windows.h>

#include "toolkit/Drawing.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"

class PictureBox {
public:
    PictureBox(HWND parent, const TwipRect& place, COLORREF backColour = RGB(0, 0, 0));

    HWND Handle() const { return window_.Handle(); }
    const TwipRect& Place() const { return place_; }
    const Canvas& Surface() const { return canvas_; }

    void Clear();
    void Line(TwipPoint from, TwipPoint to, int pixelWidth, COLORREF colour);
    void Refresh();

private:
    Reply OnMessage(const Message& message);

    TwipRect place_;
    COLORREF backColour_;
    Canvas canvas_;
    Window window_;
};

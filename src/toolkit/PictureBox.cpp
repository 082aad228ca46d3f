/*
 * Draws lines on an off-screen canvas and copies it whole to a child window. Clear and Line change
 * only the canvas; the window follows at Refresh or at the next WM_PAINT.
 */
#include "toolkit/PictureBox.h"

#include "toolkit/Error.h"
#include "toolkit/Geometry.h"

PictureBox::PictureBox(HWND parent, const TwipRect& place, COLORREF backColour)
    : place_{place},
      backColour_{backColour},
      canvas_{{ToPixels(place.width), ToPixels(place.height)}},
      window_{{.style = WS_CHILD | WS_VISIBLE, .client = ToPixels(place), .parent = parent},
              std::bind_front(&PictureBox::OnMessage, this)} {
    Clear();
}

void PictureBox::Clear() {
    Fill(canvas_.Dc(), canvas_.Bounds(), backColour_);
}

void PictureBox::Line(TwipPoint from, TwipPoint to, int pixelWidth, COLORREF colour) {
    // Declared before the selection, so that the pen is deselected before it is deleted.
    const UniquePen pen{Check(CreatePen(PS_SOLID, pixelWidth, colour), L"create a pen")};
    const Selection selection{canvas_.Dc(), pen.get()};
    MoveToEx(canvas_.Dc(), ToPixels(from.x), ToPixels(from.y), nullptr);
    LineTo(canvas_.Dc(), ToPixels(to.x), ToPixels(to.y));
}

void PictureBox::Refresh() {
    // The dial does this every second, and a round trip through WM_PAINT costs more.
    canvas_.CopyTo(ClientDC{Handle()}.Dc());
}

Reply PictureBox::OnMessage(const Message& message) {
    if (message.id != WM_PAINT) {
        return LeftToWindows;
    }
    // The Paint lives to the end of this statement, so EndPaint follows the copy.
    canvas_.CopyTo(Paint{Handle()}.Dc());
    return Handled;
}

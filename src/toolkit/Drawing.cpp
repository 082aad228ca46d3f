/*
 * Draws with GDI on a 32-bit off-screen bitmap whose pixels the program can also reach directly,
 * and makes fonts, fills areas and writes text. What is drawn through a Canvas's device context
 * shows only when CopyTo copies it to another one.
 */
#include "toolkit/Drawing.h"

#include <cmath>

#include "toolkit/Error.h"

Canvas::Canvas(SIZE size)
    : size_{size}, dc_{Check(CreateCompatibleDC(nullptr), L"prepare a drawing")} {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size.cx;
    format.bmiHeader.biHeight = -size.cy;  // negative for top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    bitmap_.reset(Check(CreateDIBSection(Dc(), &format, DIB_RGB_COLORS, &pixels_, nullptr, 0),
                        L"prepare a drawing"));
    // Until this, a new memory context has only a bitmap of one monochrome pixel to draw on.
    SelectObject(Dc(), bitmap_.get());
}

std::span<RGBQUAD> Canvas::Pixels() {
    // GDI may hold drawing calls back in a batch; they must reach the memory before it is read or
    // written directly.
    GdiFlush();
    return {static_cast<RGBQUAD*>(pixels_), static_cast<size_t>(size_.cx * size_.cy)};
}

void Canvas::CopyTo(HDC target, POINT topLeft) const {
    BitBlt(target, topLeft.x, topLeft.y, size_.cx, size_.cy, Dc(), 0, 0, SRCCOPY);
}

UniqueFont Font::Create() const {
    // At 96 pixels to the inch, 8.25 points make 11 pixels. The minus sign below asks for that
    // character height, not the cell height.
    const int pixels = std::lround(points * USER_DEFAULT_SCREEN_DPI / 72);
    return UniqueFont{Check(
        CreateFontW(-pixels, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, face),
        L"create the font", face)};
}

void Fill(HDC dc, const RECT& area, COLORREF colour) {
    SetDCBrushColor(dc, colour);
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void Write(HDC dc, std::wstring_view text, RECT area, COLORREF colour, UINT format) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &area, format);
}

SIZE Measure(HDC dc, std::wstring_view text, UINT format) {
    RECT area{};
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &area, format | DT_CALCRECT);
    return {area.right, area.bottom};
}

// Scopes, fonts and surfaces for drawing with GDI.
#pragma once

#include <windows.h>

#include <span>
#include <string_view>

#include "toolkit/Handles.h"

// Keeps a pen, font or bitmap selected until the end of the scope.
class Selection : Immovable {
public:
    Selection(HDC dc, HGDIOBJ object) : dc_{dc}, previous_{SelectObject(dc, object)} {}
    ~Selection() { SelectObject(dc_, previous_); }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// The scope of one WM_PAINT.
class Paint : Immovable {
public:
    explicit Paint(HWND window) : window_{window} { BeginPaint(window, &paint_); }
    ~Paint() { EndPaint(window_, &paint_); }

    HDC Dc() const { return paint_.hdc; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
};

// Access to a window outside WM_PAINT.
class ClientDC : Immovable {
public:
    explicit ClientDC(HWND window) : window_{window}, dc_{GetDC(window)} {}
    ~ClientDC() { ReleaseDC(window_, dc_); }

    HDC Dc() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// An off-screen picture to draw on.
class Canvas {
public:
    explicit Canvas(SIZE size);

    HDC Dc() const { return dc_.get(); }
    RECT Bounds() const { return {0, 0, size_.cx, size_.cy}; }
    std::span<RGBQUAD> Pixels();  // row by row, from the top
    void CopyTo(HDC target, POINT topLeft = {}) const;

private:
    SIZE size_;
    void* pixels_ = nullptr;
    UniqueBitmap bitmap_;
    UniqueMemoryDC dc_;  // goes first, which lets go of the bitmap
};

struct Font {
    const wchar_t* face = L"MS Shell Dlg";
    double points = 8.25;
    int weight = FW_NORMAL;

    UniqueFont Create() const;
};

inline COLORREF ColourOf(RGBQUAD pixel) {
    return RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue);
}

void Fill(HDC dc, const RECT& area, COLORREF colour);

// Both take the DT_ flags of DrawText, and leave what lies behind the text.
void Write(HDC dc, std::wstring_view text, RECT area, COLORREF colour, UINT format);
SIZE Measure(HDC dc, std::wstring_view text, UINT format);

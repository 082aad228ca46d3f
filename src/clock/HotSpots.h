// The buttons painted on the skin: their tooltips, their hover pictures and their clicks.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "toolkit/Resources.h"
#include "toolkit/Twips.h"

enum class MouseButton { Left, Right, Middle };

struct HotSpot {
    TwipRect place;
    const wchar_t* tooltip;
    const Picture* hover = nullptr;
    const Picture* pressed = nullptr;
    std::function<void()> MouseDown{};  // any button
    std::function<void()> Click{};      // the left button, pressed and released on the spot
    const Picture* picture = nullptr;   // shown now, at its own size; with none the skin shows
};

class HotSpots {
public:
    // Where two spots overlap, the earlier one is on top.
    HotSpots(HWND window, std::vector<HotSpot*> spots);

    void SetTooltip(HotSpot& spot, const wchar_t* tooltip);

    // Draws the spots' pictures and clips them out of `dc`, so the skin can follow without flicker.
    void Draw(HDC dc) const;

    void MouseMove(POINT pointer);
    // False if the press missed every spot.
    bool MouseDown(MouseButton button, POINT pointer);
    void LeftButtonUp(POINT pointer);
    void CaptureLost() { held_ = nullptr; }

private:
    HotSpot* At(POINT pointer) const;
    void Show(HotSpot& spot, const Picture* picture);
    void SendTool(UINT message, const HotSpot& spot);

    HWND window_;
    HWND tooltips_;  // owned by the window
    std::vector<HotSpot*> spots_;
    HotSpot* held_ = nullptr;
    POINT lastPointer_{-1, -1};
};

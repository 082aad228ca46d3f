/*
 * Turns mouse messages into button pictures and callbacks. MouseMove and MouseDown find the spot
 * under the pointer with At and hand its picture to Show, which marks the areas involved for
 * repainting; Draw then paints them. A left press on a clickable spot captures the mouse and is
 * kept in held_ until the capture ends. The spots belong to the caller and must stay in place
 * while this object is in use, since it keeps their addresses.
 */
#include "clock/HotSpots.h"

#include <commctrl.h>

#include <algorithm>

#include "toolkit/App.h"
#include "toolkit/Error.h"
#include "toolkit/Geometry.h"

namespace {

RECT AreaOfPicture(const HotSpot& spot) {
    const RECT place = ToPixels(spot.place);
    // With no picture the area is empty, so invalidating it repaints nothing.
    const SIZE size = spot.picture ? spot.picture->Size() : SIZE{};
    return {place.left, place.top, place.left + size.cx, place.top + size.cy};
}

HWND CreateTooltips(HWND owner) {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    return Check(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                 0, 0, 0, 0, owner, nullptr, App::Module(), nullptr),
                 L"create the tooltips");
}

}  // namespace

HotSpots::HotSpots(HWND window, std::vector<HotSpot*> spots)
    : window_{window}, tooltips_{CreateTooltips(window)}, spots_{std::move(spots)} {
    for (const HotSpot* spot : spots_) {
        SendTool(TTM_ADDTOOLW, *spot);
    }
}

void HotSpots::SetTooltip(HotSpot& spot, const wchar_t* tooltip) {
    spot.tooltip = tooltip;
    SendTool(TTM_UPDATETIPTEXTW, spot);
}

void HotSpots::Draw(HDC dc) const {
    for (const HotSpot* spot : spots_) {
        if (spot->picture) {
            const RECT area = AreaOfPicture(*spot);
            spot->picture->Draw(dc, {area.left, area.top});
            ExcludeClipRect(dc, area.left, area.top, area.right, area.bottom);
        }
    }
}

void HotSpots::MouseMove(POINT pointer) {
    // Windows also reports a move when only the windows under a resting pointer have changed.
    if (pointer.x == lastPointer_.x && pointer.y == lastPointer_.y) {
        return;
    }
    lastPointer_ = pointer;
    if (HotSpot* spot = At(pointer)) {
        Show(*spot, spot->hover);
        return;
    }
    for (HotSpot* spot : spots_) {
        Show(*spot, nullptr);
    }
}

bool HotSpots::MouseDown(MouseButton button, POINT pointer) {
    HotSpot* spot = At(pointer);
    if (!spot) {
        return false;
    }
    // Recording the point keeps a repeated move report at the same place from replacing the
    // pressed picture with the hover one.
    lastPointer_ = pointer;
    Show(*spot, spot->pressed);
    if (spot->Click && button == MouseButton::Left) {
        SetCapture(window_);
        held_ = spot;
    }
    if (spot->MouseDown) {
        spot->MouseDown();
    }
    return true;
}

void HotSpots::LeftButtonUp(POINT pointer) {
    // The pointer is copied first because ReleaseCapture sends WM_CAPTURECHANGED, which clears
    // held_ through CaptureLost. A release off the spot clicks nothing.
    if (const HotSpot* spot = held_) {
        ReleaseCapture();
        if (spot == At(pointer)) {
            spot->Click();
        }
    }
}

HotSpot* HotSpots::At(POINT pointer) const {
    const auto found = std::ranges::find_if(spots_, [pointer](const HotSpot* spot) {
        const RECT place = ToPixels(spot->place);
        return PtInRect(&place, pointer) != FALSE;
    });
    return found == spots_.end() ? nullptr : *found;
}

void HotSpots::Show(HotSpot& spot, const Picture* picture) {
    if (spot.picture == picture) {
        return;
    }
    // The two pictures may differ in size, so the old area and the new one are both repainted.
    const RECT before = AreaOfPicture(spot);
    spot.picture = picture;
    const RECT after = AreaOfPicture(spot);
    InvalidateRect(window_, &before, FALSE);
    InvalidateRect(window_, &after, FALSE);
}

void HotSpots::SendTool(UINT message, const HotSpot& spot) {
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = window_;
    // The spot's address identifies its tool, so a later TTM_UPDATETIPTEXTW reaches the tool that
    // the constructor added.
    tool.uId = reinterpret_cast<UINT_PTR>(&spot);
    tool.rect = ToPixels(spot.place);
    tool.lpszText = const_cast<wchar_t*>(spot.tooltip);  // only read
    SendMessageW(tooltips_, message, 0, reinterpret_cast<LPARAM>(&tool));
}

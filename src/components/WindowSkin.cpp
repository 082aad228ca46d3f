/*
 * Turns a picture into a region and uses it as the shape of a window. SetPicture works the outline
 * out once and must come before SetWindow and IsOnScreenAt, which both rely on it. The remaining
 * functions keep no state and act directly on the window they are given.
 */
#include "components/WindowSkin.h"

#include <algorithm>

#include "toolkit/Drawing.h"
#include "toolkit/Error.h"

namespace {

UniqueRegion Own(HRGN region) {
    return UniqueRegion{Check(region, L"create an outline")};
}

// Windows takes the region over only if the call succeeds, so `outline` keeps ownership until the
// result has been checked.
void Cut(HWND window, UniqueRegion outline) {
    Check(SetWindowRgn(window, outline.get(), TRUE), L"shape a window");
    static_cast<void>(outline.release());  // the window owns it now
}

}  // namespace

void WindowSkin::SetPicture(const Picture& picture) {
    const SIZE size = picture.Size();
    Canvas canvas{size};
    picture.Draw(canvas.Dc());
    const auto pixels = canvas.Pixels();
    const auto isGround = [ground = ColourOf(pixels[0])](RGBQUAD pixel) {
        return ColourOf(pixel) == ground;
    };

    outline_ = Own(CreateRectRgn(0, 0, 0, 0));
    auto row = pixels.begin();
    for (int y = 0; y < size.cy; ++y, row += size.cx) {
        const auto rowEnd = row + size.cx;
        // Each pass adds one run of picture pixels as a rectangle one pixel high. If in a row of
        // six only pixels 2, 3 and 5 differ from the ground, the runs are 2 to 4 and 5 to 6, ends
        // excluded. Ground at the end of a row gives an empty rectangle, which adds nothing.
        for (auto end = row; end != rowEnd;) {
            const auto start = std::find_if_not(end, rowEnd, isGround);
            end = std::find_if(start, rowEnd, isGround);
            const UniqueRegion run = Own(CreateRectRgn(static_cast<int>(start - row), y,
                                                       static_cast<int>(end - row), y + 1));
            CombineRgn(outline_.get(), outline_.get(), run.get(), RGN_OR);
        }
    }
}

void WindowSkin::SetForm(const Window& form) {
    HWND window = form.Handle();
    // Read while the frame is still on, as this is the area to be kept.
    RECT client{};
    GetClientRect(window, &client);
    SetWindowLongW(window, GWL_STYLE,
                   GetWindowLongW(window, GWL_STYLE) & ~(WS_CAPTION | WS_THICKFRAME));
    SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) & ~WS_EX_WINDOWEDGE);
    PlaceClientArea(window, client);
}

// The window will own the region it gets, so it is given a copy and the outline stays usable here.
void WindowSkin::SetWindow(HWND window) const {
    UniqueRegion copy = Own(CreateRectRgn(0, 0, 0, 0));
    CombineRgn(copy.get(), outline_.get(), nullptr, RGN_COPY);
    Cut(window, std::move(copy));
}

bool WindowSkin::IsOnScreenAt(POINT topLeft) const {
    struct Search {
        HRGN outline;
        POINT topLeft;
        bool found = false;

        static BOOL CALLBACK Visit(HMONITOR /*monitor*/, HDC /*dc*/, RECT* area, LPARAM data) {
            auto& search = *reinterpret_cast<Search*>(data);
            // The monitor is moved into the window's coordinates, where the outline lies. For a
            // window at 1900, 100 and a monitor 1920 wide that starts at 0, the right edge becomes
            // 20, so only the outline's first 20 columns can count.
            RECT fromWindow = *area;
            OffsetRect(&fromWindow, -search.topLeft.x, -search.topLeft.y);
            search.found = RectInRegion(search.outline, &fromWindow) != FALSE;
            // FALSE ends the enumeration, so a hit is not overwritten by the next monitor.
            return search.found ? FALSE : TRUE;
        }
    } search{outline_.get(), topLeft};
    EnumDisplayMonitors(nullptr, nullptr, Search::Visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void WindowSkin::ShapeControl(HWND control, int width, int height) {
    Cut(control, Own(CreateEllipticRgn(0, 0, width, height)));
}

// Acts as if the title bar had been pressed, which starts Windows' own move loop. The capture is
// released first, since it would keep the mouse from that loop.
void WindowSkin::DragWindow(HWND window) {
    ReleaseCapture();
    SendMessageW(window, WM_NCLBUTTONDOWN, HTCAPTION, static_cast<LPARAM>(GetMessagePos()));
}

/*
 * Listens in on a window's messages and draws its pop-up menus itself. When a menu is about to
 * open, its entries are marked as owner-drawn; Windows then asks for the size of an entry and has
 * it painted through further messages to the same window. The handlers share the menu taken over
 * last, its font, and the icons, which are found by caption. Messages not answered here go on to
 * the window's own procedure.
 */
#include "components/IconMenu.h"

#include <algorithm>
#include <array>

#include "toolkit/Error.h"
#include "toolkit/Geometry.h"

namespace {

constexpr int IconSize = 16;
constexpr int GutterWidth = 26;
// Text starts at 26 + 7 = 33 pixels, clear of the gutter that holds the icon or check mark.
constexpr int TextLeft = GutterWidth + 7;
constexpr int TextMargin = 10;
constexpr int Padding = 3;
constexpr int SeparatorHeight = 7;

// At 0 percent this is the base and at 100 the tint. A channel going from 200 to 100 at 9 percent
// becomes 200 - 9 = 191.
COLORREF Mix(COLORREF base, COLORREF tint, int percent) {
    const auto mix = [percent](int from, int to) { return from + (to - from) * percent / 100; };
    return RGB(mix(GetRValue(base), GetRValue(tint)), mix(GetGValue(base), GetGValue(tint)),
               mix(GetBValue(base), GetBValue(tint)));
}

// The menu's colour moved towards its text's, which shades a dark scheme as well as a light one.
COLORREF Shade(int percent) {
    return Mix(GetSysColor(COLOR_MENU), GetSysColor(COLOR_MENUTEXT), percent);
}

struct Colours {
    COLORREF back, gutter, text;
};

// A greyed entry under the pointer gets a slight shade in place of the highlight, so it can be
// followed with the keys but does not look available.
Colours ColoursOf(bool shadedGutter, bool selected, bool greyed) {
    if (selected && !greyed) {
        const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
        return {highlight, highlight, GetSysColor(COLOR_HIGHLIGHTTEXT)};
    }
    const COLORREF back = Shade(selected ? 9 : 0);
    return {back, shadedGutter ? Shade(9) : back,
            GetSysColor(greyed ? COLOR_GRAYTEXT : COLOR_MENUTEXT)};
}

void DrawCheckMark(HDC dc, POINT topLeft, COLORREF colour) {
    // Each column's top; all are three pixels tall.
    constexpr std::array Tops{7, 8, 9, 10, 9, 8, 7, 6, 5, 4};
    int x = topLeft.x + 3;
    for (const int top : Tops) {
        // The middle of the three pixels is at the listed value: 7 fills rows 6 to 8.
        Fill(dc, {x, topLeft.y + top - 1, x + 1, topLeft.y + top + 2}, colour);
        ++x;
    }
}

// Pixels of exactly the background colour are skipped, so the icon's surroundings still match the
// row. The others turn grey and go halfway to the background: pure red has the grey 3 * 255 / 10 =
// 76, which over a background of 240 ends as 158.
void GreyOut(Canvas& canvas, COLORREF behind) {
    for (RGBQUAD& pixel : canvas.Pixels()) {
        if (ColourOf(pixel) != behind) {
            const int grey = (3 * pixel.rgbRed + 6 * pixel.rgbGreen + pixel.rgbBlue) / 10;
            const COLORREF faded = Mix(behind, RGB(grey, grey, grey), 50);
            // An RGBQUAD stores blue first, the reverse of the order in which RGB takes its
            // arguments.
            pixel = {GetBValue(faded), GetGValue(faded), GetRValue(faded), 0};
        }
    }
}

UniqueFont MenuFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return UniqueFont{Check(CreateFontIndirectW(&metrics.lfMenuFont), L"create the menu's font")};
}

}  // namespace

// The object's address serves as the subclass's id. Procedure gets it back as `self`, and Detach
// needs the same value to find the subclass again. Only one window is remembered, so detach before
// attaching to another.
void IconMenu::Attach(HWND window) {
    Check(SetWindowSubclass(window, Procedure, reinterpret_cast<UINT_PTR>(this), 0),
          L"attach the icon menu");
    window_ = window;
}

// The destructor calls this too, so that no message reaches an object that is gone. A second call
// does nothing.
void IconMenu::Detach() {
    if (window_) {
        RemoveWindowSubclass(window_, Procedure, reinterpret_cast<UINT_PTR>(this));
        window_ = nullptr;
    }
}

LRESULT CALLBACK IconMenu::Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR self, DWORD_PTR /*unused*/) {
    const Reply reply = Guarded([&] {
        return reinterpret_cast<IconMenu*>(self)->OnMessage({id, wParam, lParam});
    });
    return reply ? *reply : DefSubclassProc(window, id, wParam, lParam);
}

Reply IconMenu::OnMessage(const Message& message) {
    // In the two item messages, a `wParam` other than 0 names a control rather than a menu.
    if (message.id == WM_MEASUREITEM && message.wParam == 0) {
        MeasureEntry(message.Data<MEASUREITEMSTRUCT>());
        return TRUE;
    }
    if (message.id == WM_DRAWITEM && message.wParam == 0) {
        DrawEntry(message.Data<DRAWITEMSTRUCT>());
        return TRUE;
    }
    if (message.id == WM_MENUCHAR && reinterpret_cast<HMENU>(message.lParam) == menu_) {
        return FindAccessKey(LOWORD(message.wParam));
    }
    // The message is still passed on after the takeover, so the window's own handler runs later,
    // and entries that it adds then are not owner-drawn until the next opening.
    if (message.id == WM_INITMENUPOPUP && HIWORD(message.lParam) == FALSE) {  // not the system menu
        TakeOver(reinterpret_cast<HMENU>(message.wParam));
    }
    return LeftToWindows;
}

// Entries keep their captions, which screen readers need, and carry their position as their data.
void IconMenu::TakeOver(HMENU menu) {
    // Measuring, drawing and access keys all depend on the menu and the font, so both are set
    // before Windows asks for the first size. Fetching the font at each opening also picks up a
    // change in the system's settings.
    menu_ = menu;
    font_ = MenuFont();
    MENUITEMINFOW entry{};
    entry.cbSize = sizeof entry;
    entry.fMask = MIIM_FTYPE | MIIM_DATA;
    // The loop ends when the call fails for the position after the last entry. The type is read
    // first and only added to, which keeps separators and other flags as they were.
    for (UINT position = 0; GetMenuItemInfoW(menu, position, TRUE, &entry); ++position) {
        entry.fType |= MFT_OWNERDRAW;
        // Positions are numbered afresh at each opening, so entries may be added or removed in
        // between.
        entry.dwItemData = position;
        SetMenuItemInfoW(menu, position, TRUE, &entry);
    }
}

void IconMenu::MeasureEntry(MEASUREITEMSTRUCT& entry) const {
    const std::wstring caption = Caption(entry.itemData);
    // Nothing is painted on this canvas; it only supplies a device context in which to measure the
    // text.
    const Canvas scratch{{1, 1}};
    const Selection font{scratch.Dc(), font_.get()};
    const SIZE text = Measure(scratch.Dc(), caption, DT_SINGLELINE);
    // A caption 60 pixels wide and 15 high gives 33 + 60 + 10 = 103 by 16 + 2 * 3 = 22, as the
    // icon is taller than the text.
    entry.itemWidth = static_cast<UINT>(TextLeft + text.cx + TextMargin);
    entry.itemHeight = static_cast<UINT>(
        caption.empty() ? SeparatorHeight : std::max<int>(text.cy, IconSize) + 2 * Padding);
}

// The whole row is painted off screen, with its corner at 0, 0, and copied to the menu in one
// step, so no half-drawn state shows. Every request repaints everything, whatever part of the
// entry has changed.
void IconMenu::DrawEntry(const DRAWITEMSTRUCT& entry) const {
    const std::wstring caption = Caption(entry.itemData);
    const bool separator = caption.empty();
    const bool selected = (entry.itemState & ODS_SELECTED) != 0 && !separator;
    const bool greyed = (entry.itemState & ODS_GRAYED) != 0;
    const Colours colours = ColoursOf(style_ != PlainStyle, selected, greyed);

    const int width = Width(entry.rcItem);
    const int height = Height(entry.rcItem);
    const Canvas row{{width, height}};
    Fill(row.Dc(), row.Bounds(), colours.back);
    Fill(row.Dc(), {0, 0, GutterWidth, height}, colours.gutter);

    if (separator) {
        // With a gutter, the line starts where the text does and leaves the shaded strip unbroken.
        const int left = style_ == PlainStyle ? Padding : TextLeft;
        Fill(row.Dc(), {left, height / 2, width - Padding, height / 2 + 1}, Shade(22));
    } else {
        const Selection font{row.Dc(), font_.get()};
        Write(row.Dc(), caption, {TextLeft, 0, width, height}, colours.text,
              DT_SINGLELINE | DT_VCENTER);
    }

    // In a row 22 pixels high, the icon's corner is at 5, 3.
    const POINT iconPlace{(GutterWidth - IconSize) / 2, (height - IconSize) / 2};
    // The key is the caption as the menu stores it, including any ampersand, so SetItemIcon must
    // be given exactly that text. An icon takes precedence: an entry that has one shows no check
    // mark.
    if (const auto icon = icons_.find(caption); icon != icons_.end()) {
        DrawEntryIcon(row.Dc(), iconPlace, icon->second, colours.gutter, greyed);
    } else if ((entry.itemState & ODS_CHECKED) != 0) {
        DrawCheckMark(row.Dc(), iconPlace, colours.text);
    }
    row.CopyTo(entry.hDC, {entry.rcItem.left, entry.rcItem.top});
}

// The icon gets a canvas of its own, filled with the colour behind it, so that GreyOut can tell
// the icon from its background and leaves the rest of the row alone.
void IconMenu::DrawEntryIcon(HDC dc, POINT topLeft, int index, COLORREF behind, bool greyed) const {
    Canvas icon{{IconSize, IconSize}};
    Fill(icon.Dc(), icon.Bounds(), behind);
    ImageList_Draw(images_, index, icon.Dc(), 0, 0, ILD_TRANSPARENT);
    if (greyed) {
        GreyOut(icon, behind);
    }
    icon.CopyTo(dc, topLeft);
}

// Windows leaves the access keys of entries that it does not draw to their owner.
Reply IconMenu::FindAccessKey(wchar_t key) const {
    // These two characters have no terminating zero, so their count is passed along. Case is
    // ignored: the key s finds "&Save".
    const std::array marked{L'&', key};
    // A failed count is -1, which as an unsigned number would make the loop run almost without
    // end.
    const auto count = static_cast<UINT>(std::max(GetMenuItemCount(menu_), 0));
    for (UINT position = 0; position < count; ++position) {
        const bool enabled = (GetMenuState(menu_, position, MF_BYPOSITION) & MF_GRAYED) == 0;
        if (enabled && FindStringOrdinal(FIND_FROMSTART, Caption(position).c_str(), -1,
                                         marked.data(), marked.size(), TRUE) != -1) {
            // The low word names the entry and the high word tells Windows to choose it. If
            // several entries share a key, the first enabled one wins.
            return MAKELRESULT(position, MNC_EXECUTE);
        }
    }
    return LeftToWindows;
}

// Empty for a separator.
std::wstring IconMenu::Caption(ULONG_PTR position) const {
    // The buffer starts as zeros, so a failed query reads as an empty caption. Captions are cut
    // after 255 characters.
    std::array<wchar_t, 256> caption{};
    MENUITEMINFOW entry{};
    entry.cbSize = sizeof entry;
    entry.fMask = MIIM_STRING;
    entry.dwTypeData = caption.data();
    entry.cch = caption.size();
    GetMenuItemInfoW(menu_, static_cast<UINT>(position), TRUE, &entry);
    return caption.data();
}

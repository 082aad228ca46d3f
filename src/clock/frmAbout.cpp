/*
 * Builds the About box and paints it on black. Load adds the button and four labels and notes each
 * label's colour under its window handle. When Windows asks how to colour the dialog or a control,
 * OnMessage passes the question to OnBlack, which looks that colour up and answers with a black
 * brush. The icon and the rule are not controls, so OnPaint draws them on each repaint.
 */
#include "clock/frmAbout.h"

#include <commctrl.h>

#include "toolkit/App.h"
#include "toolkit/Geometry.h"
#include "toolkit/Resources.h"

namespace {

// With IDOK as its id, the default button also answers Enter.
constexpr int cmdOK = IDOK;
constexpr TwipRect Image1{240, 360, 480, 480};                 // the program's icon
// Twice TwipsPerPixel comes out as two pixels after ToPixels.
constexpr TwipRect Line1{105, 1725, 3735, 2 * TwipsPerPixel};  // the rule above the author

struct Label {
    TwipRect place;
    COLORREF colour;
    Font font;
    std::wstring text;
};

std::wstring Version() {
    return std::to_wstring(App::Major) + L'.' + std::to_wstring(App::Minor) + L'.' +
           std::to_wstring(App::Revision);
}

}  // namespace

frmAbout::frmAbout()
    : Dialog{{.caption = std::wstring{L"About "} + App::Title,
              .frame = DS_MODALFRAME,
              .width = 3945,
              .height = 2655}} {}

void frmAbout::Load() {
    constexpr Font Heading{L"MS Sans Serif", 13.5, FW_BOLD};
    constexpr Font Bold{L"MS Sans Serif", 8.25, FW_BOLD};
    const Label lblDescription{{1050, 1170, 2325, 405},
                               RGB(255, 224, 192),
                               Font{},
                               L"A small alarm clock that keeps time on your desktop."};
    const Label lblTitle{{1050, 240, 3045, 480}, RGB(128, 0, 0), Heading, App::Title};
    const Label lblVersion{{1050, 780, 2805, 225}, RGB(128, 0, 0), Bold, L"Version " + Version()};
    const Label lblDisclaimer{{120, 2040, 2535, 585},
                              RGB(0, 128, 0),
                              Bold,
                              L"Author : Kestrovan\r\nE-Mail : tock@example.com"};

    Add({WC_BUTTONW, WS_TABSTOP | BS_DEFPUSHBUTTON, {2640, 2040, 1140, 465}, L"OK", cmdOK});
    for (const Label& label : {lblDescription, lblTitle, lblVersion, lblDisclaimer}) {
        HWND control = Add({.windowClass = WC_STATICW,
                            .style = SS_LEFT | SS_NOPREFIX,
                            .place = label.place,
                            .text = label.text,
                            .font = label.font});
        // WM_CTLCOLORSTATIC names a control by its handle alone, so the colour is filed under
        // that.
        textColours_[control] = label.colour;
    }
}

void frmAbout::Click(int id) {
    // Esc reaches a dialog as IDCANCEL even with no such button, so both ids close the box.
    if (id == cmdOK || id == IDCANCEL) {
        Unload();
    }
}

Reply frmAbout::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_PAINT:
        OnPaint();
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:  // shows at the button's rounded corners
        return OnBlack(reinterpret_cast<HDC>(message.wParam),
                       reinterpret_cast<HWND>(message.lParam));
    default:
        return LeftToWindows;
    }
}

void frmAbout::OnPaint() {
    const Paint paint{Handle()};
    const RECT icon = ToPixels(Image1);
    DrawIconEx(paint.Dc(), icon.left, icon.top, LargeProgramIcon(), Width(icon), Height(icon), 0,
               nullptr, DI_NORMAL);
    Fill(paint.Dc(), ToPixels(Line1), RGB(255, 255, 255));
}

Reply frmAbout::OnBlack(HDC dc, HWND control) {
    // The dialog itself and the button have no entry, so their text settings stay as they are.
    if (const auto label = textColours_.find(control); label != textColours_.end()) {
        SetTextColor(dc, label->second);
        // Transparent text lets the black show between the letters in place of the default
        // background colour.
        SetBkMode(dc, TRANSPARENT);
    }
    // A stock brush is shared by the system and needs no deletion.
    return reinterpret_cast<LRESULT>(GetStockObject(BLACK_BRUSH));
}

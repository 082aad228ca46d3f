/*
 * Runs the main window: its messages, menu choices, tray clicks and timer ticks arrive here and
 * act on one shared Alarm. Code that changes the alarm's state calls ShowMarks afterwards, which
 * derives the status text, tooltip, enabled menu entry and skin from that state. Show calls Load,
 * which sets up the tray icon, skin and menu icons and reads the settings; Unload writes the
 * settings back, releases those parts and ends the message loop. In between, each tick redraws the
 * dial if the window is visible and checks a set alarm even if it is hidden.
 */
#include "clock/frmMain.h"

#include <windowsx.h>

#include <utility>

#include "clock/AlarmText.h"
#include "clock/Marks.h"
#include "clock/frmAbout.h"
#include "clock/frmUI.h"
#include "clock/mDrawTime.h"
#include "settings/INIReadWrite.h"
#include "toolkit/App.h"
#include "toolkit/Geometry.h"
#include "toolkit/Regional.h"

namespace {

using namespace std::chrono_literals;
using INIReadWrite::ReadINIInt;
using INIReadWrite::WriteINIValue;

constexpr Picture off{L"off"};    // the skin while the alarm is idle
constexpr Picture on{L"on"};      // the skin while it is set or ringing
constexpr Picture hov1{L"hov1"};  // About, lit
constexpr Picture hov2{L"hov2"};  // About, pushed in
constexpr Picture hov3{L"hov3"};  // the alarm button, lit
constexpr Picture hov4{L"hov4"};  // the alarm button, pushed in

constexpr int DefaultLeft = 4000;
constexpr int DefaultTop = 3000;

POINT PointerOf(const Message& message) {
    // These macros keep the sign. While the mouse is captured the pointer can lie left of the
    // window or above it, at -1 for example, which LOWORD would turn into 65535.
    return {GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
}

POINT ScreenPoint(int leftTwips, int topTwips) {
    return {ToPixels(static_cast<float>(leftTwips)), ToPixels(static_cast<float>(topTwips))};
}

// Losing a setting is no reason to hold up an exit, least of all a shutdown.
void Save(const wchar_t* section, const wchar_t* key, auto value) {
    if (!WriteINIValue(section, key, value)) {
        OutputDebugStringW((App::Title + std::wstring{L": could not write "} + key + L" to " +
                            INIReadWrite::INIFile() + L'\n')
                               .c_str());
    }
}

}  // namespace

// Members are built in the order of their declaration: owner_ comes before window_, which takes
// its handle, and the four spots come before hotSpots_, which keeps their addresses. The callbacks
// hold this object's address as well, so it must not be moved.
frmMain::frmMain(Alarm& alarm)
    : alarm_{alarm},
      owner_{{}, std::bind_front(&frmMain::OnOwnerMessage, this)},
      window_{{.caption = L"Alarm Clock",
               .style = WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_CLIPCHILDREN,
               .client = ToPixels({60, 345, 4200, 2850}),
               .parent = owner_.Handle()},
              std::bind_front(&frmMain::OnMessage, this)},
      ImageList1{16, RGB(192, 192, 192)},
      Dial{Handle(), {990, 800, 990, 950}, RGB(0, 0, 192)},
      Picture1{SmallProgramIcon()},
      MMC{[this] { MMC.Play(); }},
      Timer1{1000ms, [this] { Timer1_Timer(); }},
      Label1{Handle(), {1680, 2295, 2055, 285}, RGB(255, 224, 192)},
      Image4{.place = {3480, 1560, 375, 375},
             .tooltip = MarksOf(AlarmState::Idle).tooltip,
             .hover = &hov3,
             .pressed = &hov4,
             .Click = [this] { Image4_Click(); }},
      Image3{.place = {3240, 120, 255, 255},
             .tooltip = L"Minimize",
             .Click = [this] { mnuShow_Click(); }},
      Image2{.place = {3480, 120, 135, 255}, .tooltip = L"Close", .Click = [this] { Unload(); }},
      Image1{.place = {360, 360, 330, 345},
             .tooltip = L"About",
             .hover = &hov1,
             .pressed = &hov2,
             .MouseDown = [this] { mnuAB_Click(); }},
      hotSpots_{Handle(), {&Image4, &Image3, &Image2, &Image1}} {
    for (const wchar_t* icon : {L"mnuSA", L"mnuSR", L"mnuExit", L"mnuCA"}) {
        ImageList1.AddIcon(icon);
    }
    ImageList1.AddBitmap(L"mnuAB");
    SetProgramIcon(Handle());
    // The check mark is what mnuShow_Click goes by, so it starts out in step with the window that
    // Show makes visible.
    mnuPOP.SetChecked(mnuShow, true);
}

void frmMain::Show() {
    Load();
    ShowWindow(Handle(), SW_SHOW);
}

// Coming and going

void frmMain::Load() {
    MMC.SetFileName(App::Path() + L"\\snd.wav");
    alarm_ = {};
    ShowMarks();

    SysIco.emplace([this](MouseAction action) { SysIco_Action(action); });
    SysIco->AddIcon(Picture1, App::Title);

    Skin.emplace();
    ShapeDial();
    Skin->SetPicture(CurrentSkin());
    WindowSkin::SetForm(window_);
    Skin->SetWindow(Handle());

    INIReadWrite::SetINIFile(L"Tockmere.ini");
    RestorePosition();
    LoadIconMenu();
    loaded_ = true;
}

void frmMain::ShapeDial() {
    const TwipRect& dial = Dial.Place();
    WindowSkin::ShapeControl(Dial.Handle(), ToPixels(dial.width), ToPixels(dial.height));
    // The centre is in twips, although the shape above is in pixels: a dial of 990 by 950 gives
    // 495 and 475.
    mDrawTime::CenterX = dial.width / 2;
    mDrawTime::CenterY = dial.height / 2;
}

void frmMain::RestorePosition() {
    const int left = ReadINIInt(L"General", L"Left", DefaultLeft);
    const int top = ReadINIInt(L"General", L"Top", DefaultTop);
    const POINT saved = ScreenPoint(left, top);
    // With no taskbar button, a window that is wholly off screen could not be fetched back.
    MoveWindowTo(Handle(),
                 Skin->IsOnScreenAt(saved) ? saved : ScreenPoint(DefaultLeft, DefaultTop));
}

void frmMain::LoadIconMenu() {
    MenuIcons.emplace();
    MenuIcons->Attach(Handle());
    MenuIcons->SetImageList(ImageList1.Handle());
    // The numbers are places in ImageList1 and follow the order in which the constructor added the
    // pictures: mnuSA 0, mnuSR 1, mnuExit 2, mnuCA 3 and the mnuAB bitmap 4.
    for (const auto& [entry, icon] :
         {std::pair{mnuSA, 0}, {mnuCA, 3}, {mnuSR, 1}, {mnuExit, 2}, {mnuAB, 4}}) {
        // The item is named by its caption, so this passes the same string that the menu was
        // filled with.
        MenuIcons->SetItemIcon(CaptionOf(entry), icon);
    }
    MenuIcons->SetStyle(ReadINIInt(L"Menu", L"Style", IconMenu::GutterStyle));
}

void frmMain::Unload() {
    Dialog::UnloadCurrent();
    EndMessageLoop();
    // The Close button, the Exit entry and the end of a session can each lead here; only the first
    // call after Load goes on to save and release.
    if (!std::exchange(loaded_, false)) {
        return;
    }
    const RECT place = WindowRect(Handle());
    Save(L"General", L"Left", ToTwips(place.left));
    Save(L"General", L"Top", ToTwips(place.top));
    Save(L"Menu", L"Style", MenuIcons->Style());

    SysIco->RemoveIcon();
    SysIco.reset();
    Skin.reset();
    MenuIcons->Detach();
    MenuIcons.reset();
    MMC.Close();
}

// What the user can do

Reply frmMain::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_PAINT:
        OnPaint();
        break;
    case WM_MOUSEMOVE:
        hotSpots_.MouseMove(PointerOf(message));
        break;
    case WM_LBUTTONDOWN:
        MouseDown(MouseButton::Left, PointerOf(message));
        break;
    case WM_RBUTTONDOWN:
        MouseDown(MouseButton::Right, PointerOf(message));
        break;
    case WM_MBUTTONDOWN:
        MouseDown(MouseButton::Middle, PointerOf(message));
        break;
    case WM_LBUTTONUP:
        hotSpots_.LeftButtonUp(PointerOf(message));
        break;
    case WM_CAPTURECHANGED:
        hotSpots_.CaptureLost();
        break;
    case WM_COMMAND:
        mnuPOP_Click(static_cast<MenuId>(LOWORD(message.wParam)));
        break;
    case WM_ENDSESSION:
        // Unless it was called off, Windows may end the process as soon as this returns.
        if (message.wParam != FALSE) {
            Unload();
        }
        break;
    case WM_CLOSE:
        Unload();
        break;
    default:
        return LeftToWindows;
    }
    return Handled;
}

// A program that asks others to end may pick the owner, since that is the unowned window.
Reply frmMain::OnOwnerMessage(const Message& message) {
    return message.id == WM_CLOSE ? OnMessage(message) : LeftToWindows;
}

void frmMain::OnPaint() {
    const Paint paint{Handle()};
    hotSpots_.Draw(paint.Dc());
    CurrentSkin().Draw(paint.Dc());
}

void frmMain::MouseDown(MouseButton button, POINT pointer) {
    if (hotSpots_.MouseDown(button, pointer)) {
        return;
    }
    // A press on a spot, with whichever button, has returned above, so dragging and the menu work
    // only on the bare skin.
    if (button == MouseButton::Left) {
        WindowSkin::DragWindow(Handle());
    } else if (button == MouseButton::Right) {
        mnuPOP.Open(Handle());
    }
}

void frmMain::SysIco_Action(MouseAction action) {
    if (action == MouseAction::RightClick) {
        mnuPOP.Open(Handle());
    }
}

void frmMain::mnuPOP_Click(MenuId entry) {
    switch (entry) {
    case mnuSA:
    case mnuCA:
    case mnuSR:
        // ShowMarks enables just the entry that fits the state, so all three can share the alarm
        // button's handler, which picks the action by that state.
        Image4_Click();
        break;
    case mnuAB:
        mnuAB_Click();
        break;
    case mnuShow:
        mnuShow_Click();
        break;
    case mnuExit:
        Unload();
        break;
    case mnusap:
        break;
    }
}

void frmMain::mnuShow_Click() {
    // The Minimize button comes here too and hides the window; the tray icon's menu can bring it
    // back.
    const bool show = !mnuPOP.IsChecked(mnuShow);
    ShowWindow(Handle(), show ? SW_SHOW : SW_HIDE);
    mnuPOP.SetChecked(mnuShow, show);
    if (HWND dialog = Dialog::Current()) {
        BringWindowToTop(dialog);  // the window takes no input while that is open
    }
}

void frmMain::mnuAB_Click() {
    frmAbout{}.ShowModal(Handle());
}

void frmMain::Image4_Click() {
    switch (alarm_.State()) {
    case AlarmState::Ringing:
        alarm_.StopRinging();
        MMC.Stop();
        MMC.Close();
        ShowMarks();
        break;
    case AlarmState::Set:
        alarm_.Cancel();
        ShowMarks();
        break;
    case AlarmState::Idle:
        // The dialog sets the alarm itself and calls back only when Set is pressed; Cancel leaves
        // the marks as they were.
        frmUI{alarm_, [this] { ShowMarks(); }}.ShowModal(Handle());
        break;
    }
}

// The tick and the alarm

void frmMain::Timer1_Timer() {
    if (IsWindowVisible(Handle())) {
        mDrawTime::DrawTime(Dial, TimeOfDay::Of(Now()));
    }
    if (alarm_.AlarmSet) {
        CheckAlarm();
    }
}

void frmMain::CheckAlarm() {
    // True once per alarm: RingIfDue also clears AlarmSet, so later ticks stay out until a new
    // alarm is set.
    if (alarm_.RingIfDue(Now())) {
        ShowMarks();
        MMC.Open();
        MMC.Play();
    }
}

void frmMain::ShowMarks() {
    const Marks marks = MarksOf(alarm_.State());
    std::wstring status = marks.status;
    if (alarm_.AlarmSet) {
        // value() finds a time here because Alarm::Set stores only text that ReadAlarmText
        // accepts, and the dialog that clears AlarmTime is opened only when no alarm is set. While
        // ringing, AlarmSet is false and no time is added.
        status += FormatTime(ReadAlarmText(alarm_.AlarmTime).value(), RegionalTimeFormat());
    }
    Label1.Show(status, CurrentSkin());
    hotSpots_.SetTooltip(Image4, marks.tooltip);
    for (const MenuId entry : {mnuSA, mnuCA, mnuSR}) {
        mnuPOP.Enable(entry, entry == marks.entry);
    }
    InvalidateRect(Handle(), nullptr, FALSE);
}

const Picture& frmMain::CurrentSkin() const {
    return MarksOf(alarm_.State()).lampOn ? on : off;
}

/*
 * Runs a modal dialog that needs no dialog resource. ShowModal hands Windows an empty template and
 * waits; WM_INITDIALOG then sets the caption, places the frame and has the derived class's Load
 * add the controls. Messages find the open object through the static current_, which is set only
 * for the length of that call.
 */
#include "toolkit/Dialog.h"

#include <algorithm>

#include "toolkit/App.h"
#include "toolkit/Error.h"
#include "toolkit/Geometry.h"
#include "toolkit/Window.h"

namespace {

// A template measures in units of its font, not in twips, so this one gives only the frame.
struct alignas(DWORD) EmptyTemplate {
    DLGTEMPLATE header;
    WORD noMenu, noClass, noCaption;
};

}  // namespace

void Dialog::ShowModal(HWND owner) {
    if (current_) {
        SetForegroundWindow(Current());
        return;
    }
    EmptyTemplate empty{};
    empty.header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | design_.frame;
    // Set before the call, because Procedure uses it for messages that arrive while the window is
    // still being created.
    current_ = this;
    const INT_PTR result = DialogBoxIndirectW(App::Module(), &empty.header, owner, Procedure);
    // Cleared before Check can throw, or the next ShowModal would take a dialog for open.
    current_ = nullptr;
    Check(result != -1, L"open the window", design_.caption.c_str());
}

HWND Dialog::Current() {
    return current_ ? current_->handle_ : nullptr;
}

void Dialog::UnloadCurrent() {
    if (current_) {
        current_->Unload();
    }
}

HWND Dialog::Add(const Control& control) {
    const RECT place = ToPixels(control.place);
    HWND window =
        Check(CreateWindowExW(control.extendedStyle, control.windowClass, control.text.c_str(),
                              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | control.style, place.left,
                              place.top, Width(place), Height(place), handle_,
                              reinterpret_cast<HMENU>(INT_PTR{control.id}), App::Module(), nullptr),
              L"create the control", control.windowClass);
    // WM_SETFONT does not hand over the font, so fonts_ owns it for as long as this object lives.
    fonts_.push_back(control.font.Create());
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.back().get()), FALSE);
    return window;
}

void Dialog::Unload() {
    EndDialog(handle_, 0);
}

INT_PTR CALLBACK Dialog::Procedure(HWND handle, UINT id, WPARAM wParam, LPARAM lParam) {
    current_->handle_ = handle;
    return Guarded([&] { return current_->Route({id, wParam, lParam}); }).value_or(FALSE);
}

// Unlike a window procedure, a dialog's answers TRUE to what it has dealt with.
Reply Dialog::Route(const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG:
        SetWindowTextW(handle_, design_.caption.c_str());
        CentreOnOwner();
        Load();
        SendMessageW(handle_, WM_NEXTDLGCTL,
                     reinterpret_cast<WPARAM>(GetNextDlgTabItem(handle_, nullptr, FALSE)), TRUE);
        return FALSE;  // the focus is set
    case WM_COMMAND:
        // BN_CLICKED is 0, and so is the high word when Enter or Esc arrives as IDOK or IDCANCEL
        // without such a button, so both reach Click.
        if (HIWORD(message.wParam) == BN_CLICKED) {
            Click(LOWORD(message.wParam));
        }
        return TRUE;
    case WM_CLOSE:
        Unload();
        return TRUE;
    default:
        return OnMessage(message);
    }
}

void Dialog::CentreOnOwner() {
    PlaceClientArea(handle_, ToPixels({0, 0, design_.width, design_.height}));
    const RECT frame = WindowRect(handle_);
    const RECT owner = WindowRect(GetWindow(handle_, GW_OWNER));

    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&owner, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;

    // The lower bound is applied last, so a frame longer than the work area keeps its top left
    // corner in view. With middle 100, length 300 and a range of 0 to 1920, -50 becomes 0.
    const auto centreWithin = [](LONG middle, LONG length, LONG low, LONG high) {
        return std::max(low, std::min(middle - length / 2, high - length));
    };
    MoveWindowTo(
        handle_,
        {centreWithin(owner.left + Width(owner) / 2, Width(frame), work.left, work.right),
         centreWithin(owner.top + Height(owner) / 2, Height(frame), work.top, work.bottom)});
}

// A modal dialog, laid out in twips and centred on its owner. Only one is open at a time.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "toolkit/Drawing.h"
#include "toolkit/MessageLoop.h"
#include "toolkit/Twips.h"

class Dialog : Immovable {
public:
    // Returns when the dialog has closed. If one is open already, it brings that one forward.
    void ShowModal(HWND owner);

    // The open dialog's window, or null.
    static HWND Current();
    static void UnloadCurrent();

protected:
    struct Design {
        std::wstring caption;
        DWORD frame;          // DS_MODALFRAME, or 0 for a title bar with room for an icon
        float width, height;  // of the client area
    };

    struct Control {
        const wchar_t* windowClass;
        DWORD style;
        TwipRect place;
        std::wstring text{};
        int id = -1;
        Font font{};
        DWORD extendedStyle = 0;
    };

    explicit Dialog(Design design) : design_{std::move(design)} {}
    virtual ~Dialog() = default;

    // Adds the controls, in tab order, before the dialog shows.
    virtual void Load() = 0;
    // A button's id; also IDOK for Enter and IDCANCEL for Esc, which do nothing of themselves.
    virtual void Click(int id) = 0;
    virtual Reply OnMessage(const Message& /*message*/) { return LeftToWindows; }

    HWND Handle() const { return handle_; }
    HWND Add(const Control& control);
    void Unload();

private:
    static INT_PTR CALLBACK Procedure(HWND handle, UINT id, WPARAM wParam, LPARAM lParam);
    Reply Route(const Message& message);
    void CentreOnOwner();

    static inline Dialog* current_ = nullptr;

    Design design_;
    HWND handle_ = nullptr;
    std::vector<UniqueFont> fonts_;
};

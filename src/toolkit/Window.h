// An owned window whose messages go to a function.
#pragma once

#include <windows.h>

#include <functional>

#include "toolkit/Handles.h"
#include "toolkit/MessageLoop.h"

class Window : Immovable {
public:
    struct Design {
        const wchar_t* caption = L"";
        DWORD style = WS_POPUP;
        RECT client{};
        HWND parent = nullptr;  // or owner, or HWND_MESSAGE
    };
    using Handler = std::function<Reply(const Message&)>;

    // The handler sees nothing of the window's creation, nor of its destruction by this object.
    // It may destroy this object.
    explicit Window(const Design& design, Handler handler = nullptr);
    ~Window();

    HWND Handle() const { return handle_; }

private:
    static LRESULT CALLBACK Procedure(HWND handle, UINT id, WPARAM wParam, LPARAM lParam);

    Handler handler_;
    HWND handle_ = nullptr;
};

// In screen coordinates.
RECT WindowRect(HWND window);

// Gives a window the place and the frame that put its client area at `client`.
void PlaceClientArea(HWND window, RECT client);

void MoveWindowTo(HWND window, POINT topLeft);

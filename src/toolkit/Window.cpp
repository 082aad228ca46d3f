/*
 * Connects a window to a handler function. All windows made here share one class and one
 * procedure, which finds its object through the pointer kept in the window's user data. That
 * pointer is there only between the end of creation and the start of destruction by the object.
 */
#include "toolkit/Window.h"

#include "toolkit/App.h"
#include "toolkit/Error.h"
#include "toolkit/Geometry.h"

namespace {

constexpr const wchar_t* ClassName = App::Title;

ATOM Register(WNDPROC procedure) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = App::Module();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = ClassName;
    return Check(RegisterClassW(&windowClass), L"register its windows");
}

}  // namespace

Window::Window(const Design& design, Handler handler) : handler_{std::move(handler)} {
    // The class is registered once, with the first window; if that throws, the next window tries
    // again.
    [[maybe_unused]] static const ATOM registered = Register(Procedure);
    RECT frame = design.client;
    AdjustWindowRect(&frame, design.style, FALSE);
    handle_ = Check(CreateWindowExW(0, ClassName, design.caption, design.style, frame.left,
                                    frame.top, Width(frame), Height(frame), design.parent, nullptr,
                                    App::Module(), nullptr),
                    L"create a window");
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Window::~Window() {
    if (handle_) {
        // Cleared first, so that messages sent during DestroyWindow do not call the handler of an
        // object that is going away.
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
}

LRESULT CALLBACK Window::Procedure(HWND handle, UINT id, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    Reply reply = LeftToWindows;
    // Windows is destroying the window itself, perhaps along with its parent, so the destructor
    // must not use the handle again.
    if (self && id == WM_NCDESTROY) {
        self->handle_ = nullptr;
    } else if (self && self->handler_) {
        reply = Guarded([&] { return self->handler_({id, wParam, lParam}); });
    }
    // Nothing of self is read from here on, because the handler may have destroyed it.
    return reply ? *reply : DefWindowProcW(handle, id, wParam, lParam);
}

RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

void PlaceClientArea(HWND window, RECT client) {
    AdjustWindowRectEx(&client, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
    SetWindowPos(window, nullptr, client.left, client.top, Width(client), Height(client),
                 SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MoveWindowTo(HWND window, POINT topLeft) {
    SetWindowPos(window, nullptr, topLeft.x, topLeft.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Gives a window the outline of a picture, and lets it be dragged without a title bar.
#pragma once

#include <windows.h>

#include "toolkit/Handles.h"
#include "toolkit/Resources.h"
#include "toolkit/Window.h"

class WindowSkin {
public:
    // Takes as the outline every pixel that differs from the picture's top-left one.
    void SetPicture(const Picture& picture);
    // Takes the frame and the title bar off a window, and leaves its client area.
    static void SetForm(const Window& form);
    // Cuts a window to the outline.
    void SetWindow(HWND window) const;

    // Whether any of the outline would lie on a monitor with the window's corner at `topLeft`.
    bool IsOnScreenAt(POINT topLeft) const;

    // Cuts a child window to an ellipse.
    static void ShapeControl(HWND control, int width, int height);

    // Moves the window with the pointer until the left button, which is down, is released.
    static void DragWindow(HWND window);

private:
    UniqueRegion outline_;
};

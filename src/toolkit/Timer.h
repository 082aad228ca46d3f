// A timer that runs for as long as it exists, also inside a drag, a menu or a dialog.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>

#include "toolkit/Error.h"
#include "toolkit/Window.h"

class Timer {
public:
    Timer(std::chrono::milliseconds interval, std::function<void()> onTick)
        : window_{{.parent = HWND_MESSAGE}, [tick = std::move(onTick)](const Message& message) {
                      if (message.id != WM_TIMER) {
                          return LeftToWindows;
                      }
                      tick();
                      return Handled;
                  }} {
        Check(SetTimer(window_.Handle(), 1, static_cast<UINT>(interval.count()), nullptr),
              L"start a timer");
    }

private:
    Window window_;
};

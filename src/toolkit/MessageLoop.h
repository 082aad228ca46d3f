// Messages, the loop that delivers them, and the way an error gets out of a handler.
#pragma once

#include <windows.h>

#include <exception>
#include <optional>

struct Message {
    UINT id;
    WPARAM wParam;
    LPARAM lParam;

    // For the messages whose `lParam` is the address of a structure.
    template <typename Structure>
    Structure& Data() const {
        return *reinterpret_cast<Structure*>(lParam);
    }
};

// A handler's answer to a message.
using Reply = std::optional<LRESULT>;
inline constexpr Reply Handled = 0;
inline constexpr Reply LeftToWindows = std::nullopt;

// Delivers messages until EndMessageLoop is called, then throws the error given to it, if any.
void RunMessageLoop();

// Ends an open menu or dialog as well.
void EndMessageLoop(const std::exception_ptr& error = nullptr);

// Wraps whatever a window procedure calls. No exception may unwind through Windows, so one that
// escapes a handler is carried round it and thrown again by RunMessageLoop.
Reply Guarded(const auto& handle) noexcept {
    try {
        return handle();
    } catch (...) {
        EndMessageLoop(std::current_exception());
        return LeftToWindows;
    }
}

/*
 * Runs the thread's messages until a handler asks for the end, and carries its error out to the
 * caller of the loop.
 */
#include "toolkit/MessageLoop.h"

namespace {

bool ending = false;
std::exception_ptr firstError;

}  // namespace

void RunMessageLoop() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
        if (ending) {
            PostQuitMessage(0);  // again, in case a loop inside the handler kept it
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

void EndMessageLoop(const std::exception_ptr& error) {
    ending = true;
    // The first error is kept; later ones, often its consequences, do not replace it.
    if (!firstError) {
        firstError = error;
    }
    EndMenu();
    PostQuitMessage(0);
}

// Where the program starts and ends.
#include <windows.h>

#include <cstdlib>
#include <exception>
#include <string>

#include "clock/Alarm.h"
#include "clock/frmMain.h"
#include "toolkit/App.h"
#include "toolkit/Error.h"
#include "toolkit/MessageLoop.h"

namespace {

void Main() {
    const UniqueHandle onlyCopy = App::ClaimSingleInstance();
    if (!onlyCopy) {
        MessageBoxW(nullptr, L"I'm Already Running!", App::Title, MB_ICONWARNING | MB_OK);
        return;
    }
    Alarm alarm;
    frmMain window{alarm};
    window.Show();
    RunMessageLoop();
}

void ShowError(const std::wstring& text) {
    // A request to quit that is still queued would close the box unseen.
    for (MSG pending{}; PeekMessageW(&pending, nullptr, 0, 0, PM_REMOVE);) {
        DispatchMessageW(&pending);
    }
    MessageBoxW(nullptr, text.c_str(), App::Title, MB_ICONERROR | MB_OK | MB_SETFOREGROUND);
}

}  // namespace

// By the time an error is shown, unwinding has removed the window and the tray icon.
int WINAPI wWinMain(HINSTANCE /*module*/, HINSTANCE /*unused*/, PWSTR /*arguments*/, int /*show*/) {
    try {
        Main();
        return EXIT_SUCCESS;
    } catch (const Error& error) {
        ShowError(error.description + L"\n\n" + error.source + L" error " +
                  std::to_wstring(error.number));
    } catch (const std::exception& error) {
        const std::string_view what = error.what();
        ShowError(App::Title +
                  std::wstring{L" could not go on: "}.append(what.begin(), what.end()));
    }
    return EXIT_FAILURE;
}

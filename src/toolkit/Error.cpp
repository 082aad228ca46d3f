/*
 * Turns a failed Windows call into a thrown Error.
 */
#include "toolkit/Error.h"

#include <windows.h>

#include "toolkit/Version.h"

void ThrowLastError(const wchar_t* task, const wchar_t* subject) {
    // Read first, since building the text may change the last error.
    const DWORD number = GetLastError();
    std::wstring description = std::wstring{L"" APP_TITLE " could not "} + task;
    if (subject) {
        description += std::wstring{L" \""} + subject + L'"';
    }
    throw Error{number, L"Windows", description + L'.'};
}

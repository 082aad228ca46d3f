#include "toolkit/App.h"

#include "toolkit/Error.h"

namespace App {

HINSTANCE Module() {
    return GetModuleHandleW(nullptr);
}

std::wstring Path() {
    constexpr DWORD LongestPath = 32768;
    std::wstring path(LongestPath, L'\0');
    path.resize(Check(GetModuleFileNameW(nullptr, path.data(), LongestPath), L"find its folder"));
    const std::wstring folder = path.substr(0, path.rfind(L'\\'));
    return folder.ends_with(L':') ? folder + L'\\' : folder;
}

UniqueHandle ClaimSingleInstance() {
    // Creating a name is atomic, and Windows drops it with the process, however that ends.
    UniqueHandle mark{CreateMutexW(nullptr, FALSE, L"Local\\" APP_TITLE ".SingleInstance")};
    const DWORD outcome = GetLastError();
    // Access is denied to the mark of a copy that runs elevated.
    if (outcome == ERROR_ALREADY_EXISTS || outcome == ERROR_ACCESS_DENIED) {
        return nullptr;
    }
    return Check(std::move(mark), L"look for a running copy");
}

}  // namespace App

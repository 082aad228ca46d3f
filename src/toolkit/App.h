// The running program: its title, version and folder, and whether it is the only copy.
#pragma once

#include <windows.h>

#include <string>

#include "toolkit/Handles.h"
#include "toolkit/Version.h"

namespace App {

inline constexpr const wchar_t* Title = L"" APP_TITLE;
inline constexpr int Major = APP_MAJOR;
inline constexpr int Minor = APP_MINOR;
inline constexpr int Revision = APP_REVISION;

HINSTANCE Module();

// The executable's folder. Only the root of a drive ends in a backslash.
std::wstring Path();

// Marks this process as the running copy for as long as the result is held.
// The result is empty when another copy holds the mark.
UniqueHandle ClaimSingleInstance();

}  // namespace App

// The settings file: an INI file in the application folder.
#pragma once

#include <string>

namespace INIReadWrite {

// Names the file. Reading or writing before that throws Error 670.
void SetINIFile(const std::wstring& name);
const std::wstring& INIFile();

// The number that the value begins with, 0 if it begins otherwise, `fallback` if there is none.
int ReadINIInt(const wchar_t* section, const wchar_t* key, int fallback);

// Each tells whether the value was stored.
[[nodiscard]] bool WriteINIValue(const wchar_t* section, const wchar_t* key, std::wstring value);
[[nodiscard]] bool WriteINIValue(const wchar_t* section, const wchar_t* key, int value);
[[nodiscard]] bool WriteINIValue(const wchar_t* section, const wchar_t* key, float value);

}  // namespace INIReadWrite

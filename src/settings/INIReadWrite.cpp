/*
 * Reads and writes single values in one INI file whose full path is held here. SetINIFile must
 * come first, because all access gets the path through INIFile, which throws while it is empty.
 * Numbers are turned into text and stored by the overload for strings.
 */
#include "settings/INIReadWrite.h"

#include <windows.h>

#include <array>
#include <cwchar>
#include <string_view>

#include "toolkit/App.h"
#include "toolkit/Error.h"
#include "toolkit/Regional.h"

namespace INIReadWrite {
namespace {

std::wstring INIFilePath;

std::wstring ReplaceAll(std::wstring text, std::wstring_view what, std::wstring_view with) {
    // The search resumes after the inserted text, so a replacement that contains the sought text
    // is not replaced again.
    for (size_t at = text.find(what); at != std::wstring::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

}  // namespace

void SetINIFile(const std::wstring& name) {
    const std::wstring folder = App::Path();
    // The full path matters: Windows looks for a bare file name in its own folder.
    INIFilePath = folder + (folder.ends_with(L'\\') ? L"" : L"\\") + name;
}

const std::wstring& INIFile() {
    if (INIFilePath.empty()) {
        throw Error{670, L"INIReadWrite", L"Filename(INI) not set"};
    }
    return INIFilePath;
}

int ReadINIInt(const wchar_t* section, const wchar_t* key, int fallback) {
    // GetPrivateProfileInt is documented to read a negative number as zero, and a window on a
    // monitor left of the main one has a negative position.
    std::array<wchar_t, 64> text{};
    // A missing key and an empty value both have length 0 and give the fallback.
    if (GetPrivateProfileStringW(section, key, L"", text.data(), text.size(), INIFile().c_str()) ==
        0) {
        return fallback;
    }
    return std::wcstol(text.data(), nullptr, 10);
}

bool WriteINIValue(const wchar_t* section, const wchar_t* key, std::wstring value) {
    // A value must fit on one line of the file, so line breaks are stored as a marker.
    const std::wstring oneLine = ReplaceAll(std::move(value), L"\r\n", L"%%&&Chr(13)&&%%");
    return WritePrivateProfileStringW(section, key, oneLine.c_str(), INIFile().c_str()) != FALSE;
}

bool WriteINIValue(const wchar_t* section, const wchar_t* key, int value) {
    return WriteINIValue(section, key, std::to_wstring(value));
}

bool WriteINIValue(const wchar_t* section, const wchar_t* key, float value) {
    std::array<wchar_t, 32> text{};
    // Seven significant digits hide the noise of a float: 1234.5678 becomes 1234.568, then
    // 1234,568 where the comma is the decimal separator.
    std::swprintf(text.data(), text.size(), L"%.7G", static_cast<double>(value));
    return WriteINIValue(section, key, ReplaceAll(text.data(), L".", RegionalDecimalSeparator()));
}

}  // namespace INIReadWrite

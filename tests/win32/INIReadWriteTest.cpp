// What the clock's own use of the settings store cannot show.
#include "settings/INIReadWrite.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>

#include "toolkit/Error.h"

namespace {

using namespace INIReadWrite;

// Returns the raw bytes that follow the equals sign, up to the last line end. Deleting the file
// first leaves the new key as the only one, and binary mode keeps line breaks as they were
// written.
std::string Stored(auto value) {
    SetINIFile(L"test.ini");
    DeleteFileW(INIFile().c_str());
    EXPECT_TRUE(WriteINIValue(L"s", L"k", value));
    std::ifstream file{INIFile().c_str(), std::ios::binary};
    const std::string text{std::istreambuf_iterator{file}, {}};
    const size_t start = text.find('=') + 1;
    return text.substr(start, text.rfind("\r\n") - start);
}

// Stands first, because a file once named stays named.
TEST(INIReadWrite, NeedsAFileToBeNamed) {
    // Reading and writing must both throw, even though the read has a default to fall back on.
    void (*const uses[])() = {[] { ReadINIInt(L"s", L"k", 0); },
                              [] { static_cast<void>(WriteINIValue(L"s", L"k", 1)); }};
    for (const auto use : uses) {
        try {
            use();
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_EQ(error.number, 670U);
            EXPECT_EQ(error.source, L"INIReadWrite");
            EXPECT_EQ(error.description, L"Filename(INI) not set");
        }
    }
}

TEST(INIReadWrite, EscapesLineBreaks) {
    EXPECT_EQ(Stored(L"a\r\n\r\nb"), "a%%&&Chr(13)&&%%%%&&Chr(13)&&%%b");
    // Only the pair \r\n is escaped; a lone \r or \n is stored as it is.
    EXPECT_EQ(Stored(L"a\r\r\nb\nc"), "a\r%%&&Chr(13)&&%%b\nc");
}

TEST(INIReadWrite, WritesSevenDigitsWithTheRegionalSeparator) {
    // Set first, so that the expected text doesn't depend on the machine's own separator.
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L","));
    EXPECT_EQ(Stored(975.0F), "975");
    EXPECT_EQ(Stored(-997.5F), "-997,5");
    // Seven significant digits, four before the separator and three after; the integer below keeps
    // all ten.
    EXPECT_EQ(Stored(1234.56789F), "1234,568");
    EXPECT_EQ(Stored(-2147483647), "-2147483647");
}

}  // namespace

// What is thrown when the program cannot go on.
#pragma once

#include <string>

struct Error {
    unsigned long number;
    std::wstring source;
    std::wstring description;
};

// Throws the thread's last Windows error. `task` completes the sentence "Tockmere could not ...".
[[noreturn]] void ThrowLastError(const wchar_t* task, const wchar_t* subject = nullptr);

// Passes on the result of a Windows function that reports failure as zero or null.
template <typename Result>
Result Check(Result result, const wchar_t* task, const wchar_t* subject = nullptr) {
    if (!result) {
        ThrowLastError(task, subject);
    }
    return result;
}

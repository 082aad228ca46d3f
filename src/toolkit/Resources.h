// The pictures and icons that the executable carries, by their names in the resource script.
#pragma once

#include <windows.h>

#include "toolkit/Handles.h"

// A 24-bit bitmap resource. It is drawn straight from the executable's image, so it costs no
// memory.
class Picture {
public:
    constexpr explicit Picture(const wchar_t* name) : name_{name} {}

    SIZE Size() const;
    void Draw(HDC dc, POINT topLeft = {}) const;

private:
    const BITMAPINFO& Find() const;

    const wchar_t* name_;
};

UniqueIcon LoadIconResource(const wchar_t* name, int size);

// The program's icon at 16 and at 32 pixels; both last for the whole run.
HICON SmallProgramIcon();
HICON LargeProgramIcon();

void SetProgramIcon(HWND window);

/*
 * Finds pictures and icons in the executable by name. Pictures are looked up at each use and never
 * copied, while the program's two icons are loaded once and shared.
 */
#include "toolkit/Resources.h"

#include "toolkit/App.h"
#include "toolkit/Error.h"

const BITMAPINFO& Picture::Find() const {
    HRSRC resource =
        Check(FindResourceW(App::Module(), name_, RT_BITMAP), L"load the picture", name_);
    // LockResource gives an address inside the loaded module, so there is nothing to release and
    // the reference stays good while the module is loaded.
    return *static_cast<const BITMAPINFO*>(LockResource(LoadResource(App::Module(), resource)));
}

SIZE Picture::Size() const {
    const BITMAPINFOHEADER& header = Find().bmiHeader;
    return {header.biWidth, header.biHeight};
}

void Picture::Draw(HDC dc, POINT topLeft) const {
    const BITMAPINFO& bitmap = Find();
    const auto width = static_cast<DWORD>(bitmap.bmiHeader.biWidth);
    const auto height = static_cast<DWORD>(bitmap.bmiHeader.biHeight);
    // At 24 bits there is no palette: the pixels stand in its place.
    SetDIBitsToDevice(dc, topLeft.x, topLeft.y, width, height, 0, 0, 0, height, bitmap.bmiColors,
                      &bitmap, DIB_RGB_COLORS);
}

UniqueIcon LoadIconResource(const wchar_t* name, int size) {
    // Without LR_SHARED the icon belongs to the caller, which is why an owning type may destroy
    // it.
    return UniqueIcon{static_cast<HICON>(
        Check(LoadImageW(App::Module(), name, IMAGE_ICON, size, size, 0), L"load the icon", name))};
}

HICON SmallProgramIcon() {
    static const UniqueIcon icon = LoadIconResource(L"AppIcon", 16);
    return icon.get();
}

HICON LargeProgramIcon() {
    static const UniqueIcon icon = LoadIconResource(L"AppIcon", 32);
    return icon.get();
}

// The window only borrows the icons; the static owners above keep them alive.
void SetProgramIcon(HWND window) {
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(SmallProgramIcon()));
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(LargeProgramIcon()));
}

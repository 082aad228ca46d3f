// A list of square images, taken from the executable's resources.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "toolkit/Handles.h"

class ImageList {
public:
    // The mask colour is left transparent in bitmaps; icons bring their own transparency.
    ImageList(int size, COLORREF maskColour);

    void AddIcon(const wchar_t* name);
    void AddBitmap(const wchar_t* name);

    HIMAGELIST Handle() const { return list_.get(); }

private:
    int size_;
    COLORREF maskColour_;
    Unique<HIMAGELIST, ImageList_Destroy> list_;
};

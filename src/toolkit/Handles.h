// Owning types for Windows handles.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

template <auto Release>
struct Releaser {
    void operator()(auto handle) const { Release(handle); }
};

template <typename Handle, auto Release>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

using UniqueBitmap = Unique<HBITMAP, DeleteObject>;
using UniqueFont = Unique<HFONT, DeleteObject>;
using UniqueHandle = Unique<HANDLE, CloseHandle>;
using UniqueIcon = Unique<HICON, DestroyIcon>;
using UniqueMemoryDC = Unique<HDC, DeleteDC>;
using UniqueMenu = Unique<HMENU, DestroyMenu>;
using UniquePen = Unique<HPEN, DeleteObject>;
using UniqueRegion = Unique<HRGN, DeleteObject>;

// A base for objects whose address Windows holds, or whose destructor undoes something.
class Immovable {
public:
    Immovable(const Immovable&) = delete;
    Immovable& operator=(const Immovable&) = delete;

protected:
    Immovable() = default;
    ~Immovable() = default;
};

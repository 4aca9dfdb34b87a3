// Ownership of Win32 handles, and the guards that undo changes to a device context.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace velk {

template <auto Close>
struct HandleCloser {
    template <typename Handle>
    void operator()(Handle handle) const {
        Close(handle);
    }
};

// A move-only owner of a handle that `Close` frees.
template <typename Handle, auto Close>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleCloser<Close>>;

using UniqueBitmap = UniqueHandle<HBITMAP, DeleteObject>;
using UniqueBrush = UniqueHandle<HBRUSH, DeleteObject>;
using UniqueDc = UniqueHandle<HDC, DeleteDC>;
using UniqueFont = UniqueHandle<HFONT, DeleteObject>;
using UniqueGlobal = UniqueHandle<HGLOBAL, GlobalFree>;
using UniqueMenu = UniqueHandle<HMENU, DestroyMenu>;
using UniquePen = UniqueHandle<HPEN, DeleteObject>;
using UniqueRegion = UniqueHandle<HRGN, DeleteObject>;

// Keeps a pen, brush, font or bitmap selected into a device context until the end of the scope.
class [[nodiscard]] SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject() {
        if (previous_) SelectObject(dc_, previous_);
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// Gives a device context its whole state back at the end of the scope.
class [[nodiscard]] SavedDc {
public:
    explicit SavedDc(HDC dc) : dc_(dc), state_(SaveDC(dc)) {}
    SavedDc(const SavedDc&) = delete;
    SavedDc& operator=(const SavedDc&) = delete;
    ~SavedDc() {
        if (state_ != 0) RestoreDC(dc_, state_);
    }

private:
    HDC dc_;
    int state_;
};

}  // namespace velk

// Owning types for the system's handles, and the conversions that the whole backend needs.
#pragma once

#include "platform/AtExit.h"
#include "platform/Geometry.h"
#include "zoravel/Exceptions.h"

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace zoravel::win32 {

struct TReleaser {
    void operator()(HGDIOBJ Object) const { DeleteObject(Object); }
    void operator()(HDC Dc) const { DeleteDC(Dc); }
    void operator()(HCURSOR Cursor) const { DestroyCursor(Cursor); }
    void operator()(HWND Window) const { DestroyWindow(Window); }
};

/// For a pen, font, bitmap, memory device context, cursor or window.
template <class THandle>
using TOwned = std::unique_ptr<std::remove_pointer_t<THandle>, TReleaser>;

/// Keeps an object selected into a device context for as long as the result lives.
inline auto Select(HDC Dc, HGDIOBJ Object)
{
    return TAtExit([Dc, before = SelectObject(Dc, Object)] { SelectObject(Dc, before); });
}

/// Puts back all the settings of a device context when the result dies.
inline auto KeepSettings(HDC Dc)
{
    return TAtExit([Dc, saved = SaveDC(Dc)] { RestoreDC(Dc, saved); });
}

/// Raises EOutOfResources for a null result.
template <class T>
T Require(T Result, const char* What)
{
    if (!Result)
        throw EOutOfResources(std::string("Cannot create ") + What);
    return Result;
}

inline TOwned<HDC> CreateMemoryDc()
{
    return TOwned<HDC>(Require(CreateCompatibleDC(nullptr), "a device context"));
}

inline TOwned<HPEN> CreateSolidPen(int32_t Width, COLORREF Color)
{
    return TOwned<HPEN>(Require(CreatePen(PS_SOLID, Width, Color), "a pen"));
}

/// The module that this code and its resources are linked into.
HINSTANCE Module();

std::wstring Widen(std::string_view Utf8);
std::string Narrow(std::wstring_view Utf16);

} // namespace zoravel::win32

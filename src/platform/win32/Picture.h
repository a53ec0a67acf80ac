#pragma once

#include "platform/win32/Win32.h"

#include <vector>

namespace zoravel::win32 {

/// A small bitmap resource that draws transparently, whatever the settings of the device context.
class TPicture {
public:
    explicit TPicture(const char* Resource);

    int32_t Width() const { return FWidth; }
    int32_t Height() const { return FHeight; }

    /// All but the pixels that have the colour of the bottom-left one.
    void Draw(HDC Dc, TPoint At) const;
    /// Only the black pixels, in another colour.
    void DrawOutline(HDC Dc, TPoint At, COLORREF Color) const;

private:
    /// `Recolor` gives the colour to paint for a colour of the picture, or CLR_INVALID for none.
    void Paint(HDC Dc, TPoint At, auto Recolor) const;

    int32_t FWidth = 0;
    int32_t FHeight = 0;
    std::vector<COLORREF> FPixels; // top row first
};

} // namespace zoravel::win32

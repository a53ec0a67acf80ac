#include "platform/win32/Picture.h"

namespace zoravel::win32 {

TPicture::TPicture(const char* Resource)
{
    const TOwned<HBITMAP> bitmap(static_cast<HBITMAP>(
        Require(LoadImageA(Module(), Resource, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION), Resource)));
    BITMAP size{};
    GetObjectW(bitmap.get(), sizeof size, &size);
    FWidth = size.bmWidth;
    FHeight = size.bmHeight;

    const TOwned<HDC> dc = CreateMemoryDc();
    const auto selected = Select(dc.get(), bitmap.get());
    for (int32_t y = 0; y < FHeight; ++y)
        for (int32_t x = 0; x < FWidth; ++x)
            FPixels.push_back(GetPixel(dc.get(), x, y));
}

void TPicture::Paint(HDC Dc, TPoint At, auto Recolor) const
{
    const auto settings = KeepSettings(Dc);
    SelectObject(Dc, GetStockObject(DC_BRUSH));
    for (int32_t y = 0; y < FHeight; ++y) {
        for (int32_t x = 0; x < FWidth; ++x) {
            if (const COLORREF color = Recolor(FPixels[y * FWidth + x]); color != CLR_INVALID) {
                SetDCBrushColor(Dc, color);
                PatBlt(Dc, At.X + x, At.Y + y, 1, 1, PATCOPY);
            }
        }
    }
}

void TPicture::Draw(HDC Dc, TPoint At) const
{
    const COLORREF transparent = FPixels[(FHeight - 1) * FWidth];
    Paint(Dc, At, [&](COLORREF Pixel) { return Pixel == transparent ? CLR_INVALID : Pixel; });
}

void TPicture::DrawOutline(HDC Dc, TPoint At, COLORREF Color) const
{
    Paint(Dc, At, [&](COLORREF Pixel) { return Pixel == RGB(0, 0, 0) ? Color : CLR_INVALID; });
}

} // namespace zoravel::win32

// The overlay that a host supplies, as a GDI bitmap.
#pragma once

#include "zoravel/Records.h"

#include <windows.h>

#include <span>

namespace viewer {

/// As large as an image, 32 bits a pixel. Black counts as empty.
class TGdiBitmap final : public zoravel::TBitmap, private zoravel::TCanvas {
public:
    TGdiBitmap()
    {
        BITMAPINFO info{};
        info.bmiHeader = {
            sizeof info.bmiHeader, zoravel::IMAGE_SIZE, -zoravel::IMAGE_SIZE, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        FBitmap.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &FBits, nullptr, 0));
        SelectObject(Dc(), FBitmap.get());
    }

    HDC Dc() const { return FDc.get(); }

    /// 0x00RRGGBB, top row first.
    std::span<uint32_t> Pixels() const
    {
        GdiFlush();
        return {static_cast<uint32_t*>(FBits), zoravel::IMAGE_PIXELS};
    }

    zoravel::TCanvas& Canvas() override { return *this; }

    zoravel::TColor Font = RGB(255, 255, 255);
    zoravel::TColor Pen = RGB(255, 255, 255);

private:
    zoravel::TDeviceContext Handle() override { return Dc(); }
    zoravel::TColor FontColor() const override { return Font; }
    zoravel::TColor PenColor() const override { return Pen; }

    void* FBits = nullptr;
    std::unique_ptr<HBITMAP__, decltype(&DeleteObject)> FBitmap{nullptr, DeleteObject};
    std::unique_ptr<HDC__, decltype(&DeleteDC)> FDc{CreateCompatibleDC(nullptr), DeleteDC};
};

} // namespace viewer

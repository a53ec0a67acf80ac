// What the library asks of the operating system, windows of its own apart.
// The backend that is linked in defines these. All texts are UTF-8.
#pragma once

#include "platform/Geometry.h"
#include "zoravel/Binding.h"
#include "zoravel/HostObjects.h"

#include <cstdint>
#include <span>
#include <string>

namespace zoravel {

/// The resources name its values.
enum TStringId : uint16_t;

struct TLine {
    TPoint From;
    TPoint To; ///< Not drawn itself.
};

namespace sys {

void PostToHost(TWindowHandle Window, uint32_t Message, int32_t Value = 0);
void SendToHost(TWindowHandle Window, uint32_t Message, const void* Record);

std::string LoadResString(TStringId Id);

/// From the user's regional settings; never empty.
std::string DecimalSeparator();

void Beep(uint32_t Sound);

/// Of the primary screen.
int32_t ScreenHeight();

/// Where on the screen the window's client area begins.
TPoint ClientOrigin(TWindowHandle Window);

/// The part of the screen that the pointer is confined to.
TRect PointerClip();
/// Null frees the pointer. False when the system refuses.
bool SetPointerClip(const TRect* Area);

/// Paints the black pixels of a bitmap resource in a colour at each place, and leaves the others alone.
void DrawStencil(TDeviceContext Dc, const char* Bitmap, std::span<const TPoint> Places, TColor Color);
/// Solid and one pixel wide. The current position is left at the end of the last line.
void DrawLines(TDeviceContext Dc, std::span<const TLine> Lines, TColor Color);

} // namespace sys
} // namespace zoravel

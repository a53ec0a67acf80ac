// What the wheel and the two kinds of drag make of a setting. The magnifications that come out
// have yet to go through LimitMag.
#pragma once

#include <cstdint>

namespace zoravel {

/// 2 per cent smaller for each notch forward. The result is cut to thousandths, not rounded: the
/// double for 0.98 lies just below it, so even a turn too small to count takes it to 0.979.
double WheelMag(double Mag, int32_t WheelDelta);

/// A thousandth larger for each pixel that the pointer moves down.
double DragMag(double Mag, int32_t FromY, int32_t ToY);

/// One coordinate of the centre, moved so that the image follows the pointer, within 0 to Max.
int32_t PanCenter(int32_t Center, double Mag, int32_t From, int32_t To, int32_t Max);

} // namespace zoravel

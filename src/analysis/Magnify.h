// The three resamplers. Each writes a view of the square image Src, magnified by Mag, so that the
// middle of Dst shows the source position (CenterX, CenterY). Both images have Size by Size samples
// and may overlap in any way; Size2 is not read.
//
// A sample whose source position is not in rows and columns 1 to Size - 2 is OUTSIDE_PIXEL. Row and
// column 0 count as outside on purpose: a host may rely on that border.
//
// Before Dst is touched, Mag 0 raises EZeroDivide; a Size outside 2 to 1025, or a coordinate that
// is not finite or does not fit 32 bits, raises EInvalidOp.
#pragma once

#include <cstdint>

namespace zoravel {

/// The sample at the truncated position.
void MagnifyNoHokan(int32_t Size, int32_t Size2, const int16_t* Src, double CenterX, double CenterY,
                    double Mag, int16_t* Dst);

/// Bilinear, with the fractions cut down to tenths.
void MagnifyFourHokan(int32_t Size, int32_t Size2, const int16_t* Src, double CenterX, double CenterY,
                      double Mag, int16_t* Dst);

/// Bilinear, with the exact fractions.
void MagnifySixteenHokan(int32_t Size, int32_t Size2, const int16_t* Src, double CenterX, double CenterY,
                         double Mag, int16_t* Dst);

} // namespace zoravel

// The three resamplers, sample by sample and with no thought for speed: what the fast ones must equal.
#pragma once

#include "support/Host.h"

namespace zoravel::test {

// Walks the target row by row and samples the source at a start plus accumulated steps. With Size
// 512, centre 256 and Mag 2, the start is (512 - 256) / 2 = 128 and the step 0.5.
inline TSamples PlainMagnify(int32_t Interpolation, int32_t Size, const TSamples& Src, double CenterX,
                             double CenterY, double Mag)
{
    using X = long double;
    // Rounds to double at chosen points. Dropping one can change a last bit and move a sample
    // across a pixel or a tenth.
    const auto stored = [](X Value) { return X{static_cast<double>(Value)}; };
    const auto weight = [](int J, int I) { return X{I * J / 100.0}; };
    const int32_t half = Size / 2;
    const X startX = stored(stored(CenterX * X{Mag} - half) / Mag);
    const X startY = stored(stored(CenterY * X{Mag} - half) / Mag);
    const X step = stored((stored((Size - 1) / X{Mag} + startX) - startX) / (Size - 1));

    const auto sample = [&](X x, X y) -> X {
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        // Keeps the right and lower neighbours inside the source: for Size 512, 1 to 510 pass.
        if (ix < 1 || ix > Size - 2 || iy < 1 || iy > Size - 2)
            return -2000;
        const int at = iy * Size + ix;
        const int p00 = Src[at], p10 = Src[at + 1], p01 = Src[at + Size], p11 = Src[at + Size + 1];
        const X fx = x - ix, fy = y - iy;
        if (Interpolation == 1)
            return p00;
        if (Interpolation != 2)
            return (p10 - p00) * fx + (p11 + p00 - p10 - p01) * fx * fy + (p01 - p00) * fy + p00;
        // Fractions are cut to tenths: fx 0.57 and fy 0 weigh p00 and p10 by 0.5 each.
        const int tx = static_cast<int>(fx * 10), ty = static_cast<int>(fy * 10);
        return p00 * weight(10 - ty, 10 - tx) + p10 * weight(10 - ty, tx) + p01 * weight(ty, 10 - tx) +
               p11 * weight(ty, tx);
    };

    TSamples dst;
    X y = startY;
    // Adding and rounding each time is not the same as start + row * step, since the error builds
    // up.
    for (int32_t row = 0; row < Size; ++row, y = stored(y + step)) {
        X x = startX;
        for (int32_t column = 0; column < Size; ++column, x = stored(x + step))
            dst.push_back(static_cast<int16_t>(sample(x, y)));
    }
    return dst;
}

} // namespace zoravel::test

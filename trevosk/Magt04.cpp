#include "trevosk/Magt04.h"

#include <algorithm>

namespace zoravel {

// Picks samples rather than averaging them, so that every value shown is one that the image has.
int32_t ZORAVEL_CALL Magt04(const TMagt04Params* Params, const int16_t* Src, int16_t* Dst)
{
    const TMagt04Params p = *Params;
    const auto position = [&](int64_t Origin, int64_t Index) {
        return std::clamp<int64_t>(Origin + Index * p.Step / 1024, 0, p.SrcSize - 1);
    };
    for (int32_t y = 0; y < p.DstSize; ++y) {
        const int16_t* row = Src + position(p.OriginY, y) * p.SrcSize;
        for (int32_t x = 0; x < p.DstSize; ++x)
            *Dst++ = row[position(p.OriginX, x)];
    }
    return 0;
}

} // namespace zoravel

// The calculation library. It is a DLL of its own, so that a site can put its own in its place.
#pragma once

#include "zoravel/Binding.h"

#include <cstdint>

namespace zoravel {

struct TMagt04Params {
    int32_t OriginX; ///< The source position of the destination's top-left pixel.
    int32_t OriginY;
    int32_t Step;  ///< Source pixels for each destination pixel, in 1/1024.
    int32_t Scale; ///< The inverse of Step, in thousandths.
    int32_t SrcSize;
    int32_t DstSize;
};
static_assert(sizeof(TMagt04Params) == 24);

/// Reduces a square image. It writes all of Dst with values of Src's domain, and keeps no pointer.
extern "C" int32_t ZORAVEL_CALL Magt04(const TMagt04Params* Params, const int16_t* Src, int16_t* Dst);

} // namespace zoravel

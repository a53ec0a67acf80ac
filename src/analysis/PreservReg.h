#pragma once

#include "zoravel/Records.h"

#include <array>
#include <memory>
#include <new>

namespace zoravel {

using TPixels = std::array<int16_t, IMAGE_PIXELS>;

/// The saved copy of one image's display pixels. Every rendering starts from it, so that
/// magnifications do not compound.
struct TPreserve {
    bool Saved = false; ///< Buffer holds the copy, which never changes again.
    std::unique_ptr<TPixels> Buffer;
    bool Multi = false; ///< Makes the image follow the magnification whatever its MagActive.

    /// Zero-filled. Out of memory, Buffer is null.
    void AllocBuffer() { Buffer.reset(new (std::nothrow) TPixels{}); }
};

} // namespace zoravel

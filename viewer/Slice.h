#pragma once

#include "Gdi.h"
#include "Lists.h"

#include <algorithm>

namespace viewer {

/// One computed CT-like image, with everything that its record points to.
class TSlice {
public:
    explicit TSlice(int32_t Number);

    void SetLevelAndWindow(int32_t Level, int32_t Window);

    /// Puts the unmagnified pixels into the display buffer.
    void RestorePixels() { std::ranges::copy(FSource, FDisplay.begin()); }
    /// Builds the display afresh, by executing every analysis object on the unmagnified pixels.
    void Rebuild();

    /// The display buffer through the display table, with the overlay on top.
    void Compose(std::span<uint32_t> Screen) const;

    zoravel::TImageRec Record{};
    TAnaList Objects;

private:
    std::vector<int16_t> FSource;
    std::vector<int16_t> FDisplay;
    TGdiBitmap FOverlay;
};

} // namespace viewer

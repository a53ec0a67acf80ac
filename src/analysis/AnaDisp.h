#pragma once

#include "analysis/AnaFixedAnswers.h"

namespace zoravel {

/// In zone mode a drag pans from these two image columns and between them, and magnifies outside.
inline constexpr int32_t ZONE_LEFT = 84;
inline constexpr int32_t ZONE_RIGHT = 428;

/// The zone marker: shows the three bands of zone mode on its image's overlay.
class TAnaDisp final : public TAnaFixedAnswers {
public:
    explicit TAnaDisp(TImageRec* OwnImage);

    /// False when the image has no overlay.
    bool AnaExecute() override;

    static void DrawMarkers(TCanvas& Canvas);
};

} // namespace zoravel

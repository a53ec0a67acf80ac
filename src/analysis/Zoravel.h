#pragma once

#include "zoravel/AnaBase.h"

namespace zoravel {

/// Interpolation modes. Any other value acts as INTERP_SIXTEEN.
inline constexpr int32_t INTERP_NONE = 1;
inline constexpr int32_t INTERP_FOUR = 2;
inline constexpr int32_t INTERP_SIXTEEN = 3;

/// The field of view shown at a magnification. Adding 0.5 before rounding half to even shows an odd
/// one as one larger; hosts may rely on that.
int64_t DisplayedFov(int32_t OrgFov, double Mag);
/// Its inverse: the magnification at which exactly that field of view is shown.
double MagForFov(int32_t OrgFov, int32_t Fov);

/// The magnification object: the settings of one image. It belongs to that image's list, and stays
/// there when the analysis closes, so that the next analysis finds its settings again.
class TZoravel final : public TAnaBase {
public:
    TZoravel(TImageRec* OwnImage, int32_t AnaKind, int32_t AnaSubKind);

    int32_t AnaOp0() override;
    bool AnaOp1() override;
    bool AnaOp2() override;
    int32_t AnaOp3() override;
    bool AnaOp4() override { return true; }
    /// Updates the header, then magnifies whatever the display buffer holds, in place.
    bool AnaExecute() override;

    void BeforeAttach(TImageRec& /*Target*/) {}
    void AfterAttach(TImageRec& /*Target*/) {}

    /// Writes the field of view, zoom and centre of these settings into the display header.
    /// EDataUnCorrect comes after the first two are written; any other error before anything is.
    void UpdateGeometry(TImageRec& Target) const;

    /// Resamples by these settings. The two buffers may be the same.
    void Magnify(const int16_t* Src, int16_t* Dst) const;

    /// Back to the centre, magnification and interpolation of a new object.
    void Reset();

    int32_t CenterX = 0; ///< The image column and row shown in the middle of the view.
    int32_t CenterY = 0;
    int32_t Orientation = 0; ///< A copy for the host; UpdateGeometry reads the image's own.
    double Mag = 0;
    int32_t Size = IMAGE_SIZE;
    int32_t KindCopy = 0;
    int32_t Interpolation = 0;
};

} // namespace zoravel

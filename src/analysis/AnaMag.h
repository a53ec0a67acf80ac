#pragma once

#include "analysis/AnaFixedAnswers.h"

namespace zoravel {

/// One zoom step, in pixels of the display as it stood before the step. Zooms are in thousandths.
struct TMagArea {
    int32_t OffX; ///< The first column and row of the area, by a rule that differs with the sign.
    int32_t OffY;
    int32_t Inv;   ///< The inverse of Ratio, in 1/1024.
    int32_t Ratio; ///< New zoom over old.
    int32_t W;
    int32_t H;
    int32_t NewZoom;
    int32_t X; ///< The centre of the area.
    int32_t Y;
    int32_t X200; ///< The same, scaled to a side of 200.
    int32_t Y200;
    int32_t OrgX; ///< The first column and row of the area, for either sign.
    int32_t OrgY;
    int32_t Fov; ///< Field of view and zoom before the step.
    int16_t Zoom;
    int32_t NewFov; ///< 0 until the first execution.
};

/// The area object: brings its image's display zoom to about 1.5, and the field of view with it.
/// It belongs to the host from its creation on.
class TAnaMag final : public TAnaFixedAnswers {
public:
    TAnaMag(TImageRec* OwnImage, int32_t AnaKind, int32_t AnaSubKind);

    /// False, with nothing changed, without an image or when its header makes a divisor zero.
    /// A spacing that is not finite raises EInvalidOp, also with nothing changed.
    bool AnaExecute() override;

    TMagArea Area{};
    int32_t Param1 = 0;
    int32_t Param2 = 0;
    int32_t Param3 = 0;
    int32_t Param4 = 0;

private:
    void CalcArea(TMagArea& Step, int32_t X, int32_t Y, int32_t NewZoom);
};

} // namespace zoravel

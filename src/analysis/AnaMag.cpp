/*
 * Works out one zoom step in integer thousandths and writes the new zoom and field of view to the
 * image's display header. AnaExecute fills a copy of Area from that header, CalcArea derives the
 * rest, and Area takes the copy over only once every division has succeeded. Later executions
 * reuse the centre and field of view that the last one left in Area.
 */
#include "analysis/AnaMag.h"

#include "platform/FloatScope.h"

#include <algorithm>

namespace zoravel {
namespace {

constexpr int32_t UNIT = 1000;
constexpr int32_t TARGET_ZOOM = 1500;
constexpr int32_t SMALL_SIDE = 200;
constexpr int32_t INV_DIVIDEND = 1024 * UNIT;
constexpr int32_t MAX_NEW_FOV = 999;

// The integer arithmetic here is 32 bits wide and wraps.

int32_t Mul(int64_t A, int64_t B)
{
    return static_cast<int32_t>(A * B);
}

int32_t Div(int64_t Dividend, int64_t Divisor)
{
    // Integer division by zero raises no C++ exception of its own; AnaExecute turns this one into
    // false.
    if (Divisor == 0)
        throw EZeroDivide(ZERO_DIVISOR);
    return static_cast<int32_t>(Dividend / Divisor);
}

int32_t AddHalfAndTrunc(Extended Value)
{
    return static_cast<int32_t>(Trunc(Value + 0.5L));
}

int32_t FovBeforeStep(const TImageRec& Image)
{
    if (Image.DispKind != HEADER_KIND_SPACING)
        return Image.DispFov;
    return AddHalfAndTrunc(Divide(Extended{Image.DispSpacingX} * IMAGE_SIZE * UNIT, Image.DispZoom));
}

void PlaceEdge(const TMagArea& Step, int32_t Center, int32_t& Off, int32_t& Org)
{
    // With Center 256, Ratio 1500 and W 512, t is 128 and both results are 85. With Center 10, t
    // is -240, Org -160 and Off -360.
    const int32_t t = AddHalfAndTrunc(Divide(Mul(Center, Step.Ratio), UNIT) - Divide(Step.W, 2));
    Org = Div(Mul(t, UNIT), Step.Ratio);
    // Not mirror images of each other, and a host may rely on that.
    Off = t >= 0 ? Org : Div(Mul(t, Step.Ratio), UNIT);
}

} // namespace

TAnaMag::TAnaMag(TImageRec* OwnImage, int32_t AnaKind, int32_t AnaSubKind)
{
    Kind = AnaKind;
    SubKind = AnaSubKind;
    Flag3 = 1;
    Image = OwnImage;
}

bool TAnaMag::AnaExecute()
{
    if (!Image)
        return false;
    try {
        Area = Exactly([&] {
            TMagArea step = Area;
            step.W = IMAGE_SIZE;
            step.H = IMAGE_SIZE;
            step.Fov = FovBeforeStep(*Image);
            step.Zoom = Image->DispZoom;
            const int32_t extent = Mul(step.Fov, step.Zoom);
            if (step.NewFov == 0) {
                step.X = IMAGE_SIZE / 2;
                step.Y = IMAGE_SIZE / 2;
                // A field of 350 at zoom 1000 gives 233 here, and so a new zoom of 350000 / 233 =
                // 1502.
                step.NewFov = AddHalfAndTrunc(Divide(extent, TARGET_ZOOM));
            }
            CalcArea(step, step.X, step.Y, Div(extent, step.NewFov));
            return step;
        });
        return true;
    } catch (const EZeroDivide&) {
        return false;
    }
}

void TAnaMag::CalcArea(TMagArea& Step, int32_t X, int32_t Y, int32_t NewZoom)
{
    Step.X = X;
    Step.Y = Y;
    Step.X200 = Div(Mul(X, SMALL_SIDE), Step.W);
    Step.Y200 = Div(Mul(Y, SMALL_SIDE), Step.W);
    Step.NewZoom = NewZoom;
    Step.Ratio = Div(Mul(NewZoom, UNIT), Step.Zoom);
    // A ratio that wrapped below zero becomes a huge unsigned divisor, which makes Inv 0.
    Step.Inv = Div(INV_DIVIDEND, static_cast<uint32_t>(Step.Ratio));
    PlaceEdge(Step, X, Step.OffX, Step.OrgX);
    PlaceEdge(Step, Y, Step.OffY, Step.OrgY);
    // The added 0.5 can raise the field by one: 350000 / 1502 is 233.02, which becomes 234.
    const int64_t fov = Round(Divide(Mul(Step.Zoom, Step.Fov), NewZoom) + 0.5L);
    Step.NewFov = static_cast<int32_t>(std::min<int64_t>(fov, MAX_NEW_FOV));

    // Last, when nothing can fail any more.
    Image->DispZoom = static_cast<int16_t>(NewZoom);
    Image->DispFov = static_cast<int16_t>(Step.NewFov);
}

} // namespace zoravel

/*
 * Holds one image's magnification settings and applies them to its display header and pixels. The
 * header values are derived from the image's original header, never from the displayed one, so
 * repeated updates do not add up. Pixels go through one of the three resamplers, chosen by
 * Interpolation.
 */
#include "analysis/Zoravel.h"

#include "analysis/Magnify.h"
#include "platform/FloatScope.h"

namespace zoravel {
namespace {

constexpr Extended ZOOM_UNIT = 1000;

/// In the header's unit of length.
struct TOffset {
    double X;
    double Y;
};

struct TGeometry {
    int16_t Fov;
    int16_t Zoom;
    float CenterX;
    float CenterY;
};

// A spacing is divided by the original zoom: 0.5 at zoom 2000 makes 10 pixels 2.5 long. Without
// one, the field of view is spread over the Matrix - 1 gaps between pixels, and the zoom plays no
// part.
TOffset PixelsToLength(const TImageRec& Image, int64_t Dx, int64_t Dy)
{
    const auto length = [&](Extended Spacing, int64_t Pixels) {
        return static_cast<double>(Divide(Spacing, Image.OrgZoom / ZOOM_UNIT) * Pixels);
    };
    if (Image.OrgKind == HEADER_KIND_SPACING)
        return {length(Image.OrgSpacingX, Dx), length(Image.OrgSpacingY, Dy)};
    const Extended spacing = Divide(Image.OrgRecFov, Image.Matrix - 1);
    return {length(spacing, Dx), length(spacing, Dy)};
}

// Orientations 1, 3, 5 and 7 swap the axes; the others only change signs. Any value outside 1 to 7
// is treated as the default, with y reversed.
TOffset Turn(TOffset Offset, int16_t Orientation)
{
    const auto [x, y] = Offset;
    switch (Orientation) {
    case 1: return {y, x};
    case 2: return {-x, y};
    case 3: return {-y, -x};
    case 4: return {-x, -y};
    case 5: return {-y, x};
    case 6: return {x, y};
    case 7: return {y, -x};
    default: return {x, -y};
    }
}

// Computes everything before UpdateGeometry writes anything, so an arithmetic error leaves the
// header as it was. A centre at half of Size gives a zero offset and keeps the original centre.
TGeometry CalcGeometry(const TZoravel& Ana, const TImageRec& Image)
{
    return Exactly([&] {
        const int64_t half = Ana.Size / 2;
        const TOffset offset =
            Turn(PixelsToLength(Image, Ana.CenterX - half, Ana.CenterY - half), Image.Orientation);
        const auto zoom = static_cast<double>(Image.OrgZoom * Extended{Ana.Mag});
        return TGeometry{.Fov = static_cast<int16_t>(DisplayedFov(Image.OrgFov, Ana.Mag)),
                         .Zoom = static_cast<int16_t>(Trunc(zoom)),
                         .CenterX = ToSingle(Extended{Image.OrgCenterX} + offset.X),
                         .CenterY = ToSingle(Extended{Image.OrgCenterY} + offset.Y)};
    });
}

// The third code counts only when the second is T or H; after B or F it may be anything.
bool HasAcceptedPosition(const TImageRec& Image)
{
    const auto is = [](char Code, char One, char Other) { return Code == One || Code == Other; };
    return is(Image.PosCode1, 'H', 'F') &&
           (is(Image.PosCode2, 'B', 'F') || (is(Image.PosCode2, 'T', 'H') && is(Image.PosCode3, 'H', 'B')));
}

[[noreturn]] void NotImplemented()
{
    throw EAbstractError("The viewer asked the magnifier for an operation that it does not have.");
}

} // namespace

int64_t DisplayedFov(int32_t OrgFov, double Mag)
{
    return Exactly([&] { return Round(Divide(OrgFov, Mag) + 0.5L); });
}

double MagForFov(int32_t OrgFov, int32_t Fov)
{
    // Taking off 0.5 makes DisplayedFov land on a whole number, away from a rounding boundary. For
    // 350 and 176 this gives about 1.9943; 350 divided by that is 175.5, and adding 0.5 gives 176
    // again.
    return Exactly([&] { return static_cast<double>(OrgFov / (Fov - 0.5L)); });
}

TZoravel::TZoravel(TImageRec* OwnImage, int32_t AnaKind, int32_t AnaSubKind) : KindCopy(AnaKind)
{
    Kind = AnaKind;
    SubKind = AnaSubKind;
    Flag3 = 1;
    Image = OwnImage;
    Reset();
}

void TZoravel::Reset()
{
    CenterX = IMAGE_SIZE / 2;
    CenterY = IMAGE_SIZE / 2;
    Mag = 1;
    Interpolation = INTERP_SIXTEEN;
}

// clang-format off
int32_t TZoravel::AnaOp0() { NotImplemented(); }
bool TZoravel::AnaOp1() { NotImplemented(); }
bool TZoravel::AnaOp2() { NotImplemented(); }
int32_t TZoravel::AnaOp3() { NotImplemented(); }
// clang-format on

bool TZoravel::AnaExecute()
{
    Orientation = Image->Orientation;
    // Comes before the pixel check, so the header is updated even when the result is false. If it
    // throws, the pixels stay untouched. Image must not be null.
    UpdateGeometry(*Image);
    if (!Image->DispPixels)
        return false;
    // Source and target are the same buffer, so a second call magnifies pixels that are already
    // magnified.
    Magnify(Image->DispPixels, Image->DispPixels);
    return true;
}

void TZoravel::UpdateGeometry(TImageRec& Target) const
{
    const TGeometry geometry = CalcGeometry(*this, Target);
    Target.DispFov = geometry.Fov;
    Target.DispZoom = geometry.Zoom;
    Target.DispZoom2 = geometry.Zoom;
    // Only now: a host may rely on finding those three written when it catches this.
    if (!HasAcceptedPosition(Target))
        throw EDataUnCorrect("KZV Error HF or HB or XiHvIW");
    Target.DispCenterX = geometry.CenterX;
    Target.DispCenterY = geometry.CenterY;
}

void TZoravel::Magnify(const int16_t* Src, int16_t* Dst) const
{
    auto* resample = MagnifySixteenHokan;
    if (Interpolation == INTERP_NONE)
        resample = MagnifyNoHokan;
    else if (Interpolation == INTERP_FOUR)
        resample = MagnifyFourHokan;
    resample(Size, Size, Src, CenterX, CenterY, Mag, Dst);
}

} // namespace zoravel

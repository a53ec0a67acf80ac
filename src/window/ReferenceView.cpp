// The refresh: the thumbnail of the whole image with its frame, and the values beneath it.
#include "window/FmRealMag.h"

#include "platform/NumberFormat.h"
#include "trevosk/Magt04.h"

#include <algorithm>

namespace zoravel {
namespace {

/// 200 / 512, in thousandths.
constexpr int32_t THUMBNAIL_SCALE = 390;

void Reduce(const TPixels& Image, int32_t Side, int16_t* Thumbnail)
{
    // Step and Scale come from the same constant, so they describe the same reduction. The integer
    // division gives 1024000 / 390 = 2625.
    const TMagt04Params params{.OriginX = 0,
                               .OriginY = 0,
                               .Step = 1024 * 1000 / THUMBNAIL_SCALE,
                               .Scale = THUMBNAIL_SCALE,
                               .SrcSize = IMAGE_SIZE,
                               .DstSize = Side};
    Magt04(&params, Image.data(), Thumbnail);
}

} // namespace

void TFormRealMag::ApplyAndRefresh(const TZoravel* Changed)
{
    // The settings go first, because the panes and then this window are to show their outcome. The
    // full refresh is needed as the centre, the magnification or the image may have changed.
    ZoravelProc->ApplySettings(Changed);
    ZoravelProc->RenderPanes();
    RefreshView(true);
}

void TFormRealMag::RefreshView(bool Recalc)
{
    const TPixels* saved = ZoravelProc->SavedPixels(ZoravelProc->CurImageNo);
    if (!CanEdit() || !saved) {
        DisableInputs();
        return;
    }
    EnableInputs();

    // Copied even without Recalc, so a changed table shows on the thumbnail of the last time.
    std::copy_n(FImageRec->Lut, LUT_SIZE, FLut.begin());
    if (Recalc) {
        CalcRegionFrame();
        Reduce(*saved, RefImg.Width(), FThumbBuf.data());
    }
    DrawReferenceView();

    // Has to precede ShowValues, which reads the field of view back from the image record.
    FImageRec->DispFov = static_cast<int16_t>(DisplayedFov(FImageRec->OrgFov, FAnaObj->Mag));
    ShowValues();
    SyncInterpolationButtons();
    RefImg.Canvas().Repaint();
}

void TFormRealMag::CalcRegionFrame()
{
    FFrameRect = View().FrameOf(Center(), FAnaObj->Mag);
}

void TFormRealMag::DrawReferenceView()
{
    // No 16-bit value reaches the table's end, but some lie before its start.
    std::ranges::transform(FThumbBuf, FGrayBuf.begin(),
                           [&](int16_t Value) { return FLut[std::max(Value + LUT_BIAS, 0)]; });
    RefImg.Canvas().DrawDib(*FBmpInfo, FGrayBuf.data());
    // Drawn after the bitmap, which would otherwise cover the frame.
    RefImg.Canvas().DrawRectangle(FFrameRect, RefImg.Pen);
}

// Positions count from the middle of the image, with Y upward: at Size 512 a centre of (256, 200)
// shows as 0 and 56. PosEditExit does the reverse, so the two must change together.
void TFormRealMag::ShowValues()
{
    const int64_t half = FAnaObj->Size / 2;
    PxEdit.SetText(FormatInt(FAnaObj->CenterX - half));
    PyEdit.SetText(FormatInt(half - FAnaObj->CenterY));
    FovEdit.SetText(FormatInt(FImageRec->DispFov));
    MagEdit.SetText(FormatFixed(FAnaObj->Mag));
    OrgFovEdit.SetText("Org.=" + FormatInt(FImageRec->OrgFov));
    OrgMagEdit.SetText("Org.=" + FormatFixed(1));
}

// Any other interpolation, such as INTERP_FOUR, has no button here and leaves the check marks as
// they are.
void TFormRealMag::SyncInterpolationButtons()
{
    if (!CanEdit())
        return;
    if (FAnaObj->Interpolation == INTERP_NONE)
        NoHokanRB.Check();
    else if (FAnaObj->Interpolation == INTERP_SIXTEEN)
        SixteenHokanRB.Check();
}

} // namespace zoravel

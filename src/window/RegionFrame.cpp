// The frame on the reference view as a handle: move it, re-centre it, resize it.
#include "window/FmRealMag.h"

namespace zoravel {

void TFormRealMag::RefImgMouseDown(TPoint At)
{
    if (!CanEdit())
        return;
    ActivateImage();
    FDragZone = FHoverZone;
    FLastX = At.X;
    FLastY = At.Y;
    if (FDragZone == TZone::Outside && View().Contains(At))
        DragCenter(At); // it shows with the first step of the drag, or at the release
}

void TFormRealMag::RefImgMouseMove(bool LeftHeld, TPoint At)
{
    if (!CanEdit())
        return;
    if (LeftHeld)
        Drag(At);
    else
        Hover(At);
}

void TFormRealMag::RefImgMouseUp()
{
    if (!CanEdit())
        return;
    ApplyAndRefresh();
    FLastX = -1;
    FLastY = -1;
    FDragZone = TZone::Outside;
}

void TFormRealMag::Hover(TPoint At)
{
    FHoverZone = ZoneAt(FFrameRect, At);
    RefImg.SetCursor(CursorOf(FHoverZone)); // which does nothing while the cursor stays the same
}

void TFormRealMag::Drag(TPoint At)
{
    if (FDragZone == TZone::Outside || FDragZone == TZone::Inside) {
        if (!View().Contains(At))
            return;
        DragCenter(At);
    } else if (const std::optional<double> mag = View().ResizedMag(Center(), FDragZone, At)) {
        SetMag(*mag);
    }
    FLastX = At.X;
    FLastY = At.Y;
    ApplyAndRefresh();
}

/// From inside the frame the centre moves along with the pointer; from outside it jumps to it.
void TFormRealMag::DragCenter(TPoint At)
{
    const TPoint center = FDragZone == TZone::Inside
                              ? View().MovedCenter(Center(), Center(), {FLastX, FLastY}, At)
                              : View().MovedCenter(Center(), {0, 0}, {0, 0}, At);
    FAnaObj->CenterX = center.X;
    FAnaObj->CenterY = center.Y;
}

} // namespace zoravel

// The mouse-mode, interpolation and reset buttons, and the wheel.
#include "window/FmRealMag.h"

#include "analysis/Gestures.h"
#include "platform/System.h"

namespace zoravel {

void TFormRealMag::SetMouseMode(TMouseMode Mode)
{
    FMouseMode = Mode;
    sys::PostToHost(ZoravelProc->HostWnd, AM_SET_CURSOR, Mode == MM_MAG ? CUR_MAG : CUR_HAND);
}

void TFormRealMag::LeaveZoneMode(TMouseMode Mode)
{
    SetMouseMode(Mode);
    RemoveZoneMarkers();
    SendPaneTable();
}

void TFormRealMag::NewModeBotClick()
{
    SetMouseMode(MM_PAN);
    if (FImageRec)
        RenewZoneMarkers();
}

void TFormRealMag::SetInterpolation(int32_t Interpolation)
{
    if (!CanEdit())
        return;
    FAnaObj->Interpolation = Interpolation;
    ApplyAndRefresh();
}

void TFormRealMag::RadioGroup1Click()
{
    constexpr std::array MODES{INTERP_NONE, INTERP_FOUR, INTERP_SIXTEEN};
    if (RadioGroup1.ItemIndex >= 0 && RadioGroup1.ItemIndex < std::ssize(MODES))
        SetInterpolation(MODES[RadioGroup1.ItemIndex]);
}

void TFormRealMag::ClearBtnClick()
{
    if (!CanEdit())
        return;
    ActivateImage();
    FAnaObj->Reset();
    SyncInterpolationButtons();
    ApplyAndRefresh();
}

// It acts on the current image, so it also works after Escape, while the window shows none.
void TFormRealMag::FormMouseWheel(int32_t WheelDelta)
{
    TImageRec* image = ZoravelProc->CurImage;
    if (image && image->MagActive)
        TurnWheel(image, WheelDelta);
}

bool TFormRealMag::TurnWheel(TImageRec* Image, int32_t WheelDelta)
{
    ZoravelProc->SelectAnaObj(Image);
    TZoravel* ana = ZoravelProc->CurAna;
    if (!ana || !Image->MagActive)
        return false;
    ana->Mag = TZoravelProc::LimitMag(Image->OrgFov, WheelMag(ana->Mag, WheelDelta));
    ApplyAndRefresh(ana);
    return true;
}

void TFormRealMag::multiRadioBtnClick()
{
    if (!CanEdit())
        return;
    SetMulti(true);
    ApplyAndRefresh();
}

void TFormRealMag::singleRadioBtnClick()
{
    if (CanEdit())
        SetMulti(false);
}

void TFormRealMag::SetMulti(bool Multi)
{
    for (TPreserve& preserve : ZoravelProc->Preserves)
        preserve.Multi = Multi;
}

} // namespace zoravel

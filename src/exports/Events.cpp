// What happens over the host's panes, and to their images.
#include "zoravel/EntryPoints.h"

#include "analysis/Gestures.h"
#include "exports/CurrentPane.h"

namespace zoravel {
namespace {

constexpr int32_t CLIP_INSET = 1;

bool InZoneMode()
{
    return FormRealMag->NewModeBot.Down();
}

bool CurrentPaneIsEmpty(const TPaneInfo* Panes)
{
    // Pane 0 is current until another is, even in a view that has no pane 0.
    if (!ZoravelProc->CurImage && ZoravelProc->ViewInfo.PaneCount <= 0)
        return true;
    // Asks the pane array of this call rather than CurImage, so a pane emptied since it became
    // current counts as empty.
    return Panes[ZoravelProc->CurPane].ImageNo == NO_IMAGE;
}

void DragStep(const TAnaMouseMove& Event, const TPaneInfo& Pane, TImageRec* Image)
{
    TZoravelProc& proc = *ZoravelProc;
    // RenderPanes leaves CurAna at the last pane it rendered, so each step has to pick the object
    // of the event's image anew.
    proc.SelectAnaObj(Image);
    TZoravel* ana = proc.CurAna;
    // Also covers a null Image, for which FindAnaObj gives null, so Image->OrgFov below is read
    // only for a real image.
    if (!ana)
        return;

    if (FormRealMag->FMouseMode == MM_MAG) {
        ana->Mag = TZoravelProc::LimitMag(Image->OrgFov, DragMag(ana->Mag, proc.LastY, Event.Y));
    } else {
        ana->CenterX = PanCenter(ana->CenterX, ana->Mag, proc.LastX, Event.X, Pane.MaxX);
        ana->CenterY = PanCenter(ana->CenterY, ana->Mag, proc.LastY, Event.Y, Pane.MaxY);
    }
    // DragMag and PanCenter start from values that the last step already changed, so the reference
    // point moves along. A press at Y 100 with moves to 110 and 125 gives steps of 10 and 15;
    // keeping 100 would count the first 10 twice.
    proc.LastX = Event.X;
    proc.LastY = Event.Y;
    FormRealMag->ApplyAndRefresh(ana);
}

} // namespace

bool ZORAVEL_CALL ImageMouseOn(const TAnaMouseDown* Event, const TList* Images, const TViewInfo*,
                               TPaneInfo* Panes, int32_t, const TImageMap* ImageMap, void*)
{
    if (!AnalysisIsOpen() || Event->Button != BUTTON_LEFT)
        return false;
    const TPaneInfo& pane = Panes[Event->Pane];
    TImageRec* image = TZoravelProc::GetPaneImage(*ImageMap, *Images, Panes, Event->Pane);
    // Refuses before anything is changed, so such a press leaves the current pane as it was.
    // HasPreserve checks only that the image number lies within the saved copies, not that pixels
    // have been saved.
    if (!TZoravelProc::FindAnaObj(image) || !ZoravelProc->HasPreserve(pane.ImageNo))
        return false;

    MakeCurrent(Panes, Event->Pane, image);
    FormRealMag->SyncInterpolationButtons();
    FormRealMag->RefreshView(true);

    ZoravelProc->BeginMouseDrag(Event->X, Event->Y);
    const TRect area{pane.Left, pane.Top, pane.Right, pane.Bottom};
    // Confine stands first so that it runs in every mode; the zone work follows only if it
    // succeeds.
    if (ZoravelProc->CursorClip.Confine(ZoravelProc->HostWnd, area, CLIP_INSET) && InZoneMode()) {
        FormRealMag->RenewZoneMarkers();
        FormRealMag->SelectModeByPosition(Event->X);
    }
    return true;
}

bool ZORAVEL_CALL ImageMouseMove(const TAnaMouseMove* Event, const TList* Images, const TViewInfo*,
                                 TPaneInfo* Panes, int32_t, const TImageMap* ImageMap, void*)
{
    if (!AnalysisIsOpen())
        return false;
    TImageRec* image = TZoravelProc::GetPaneImage(*ImageMap, *Images, Panes, Event->Pane);
    if (CurrentPaneIsEmpty(Panes))
        return true;

    const TPaneInfo& pane = Panes[Event->Pane];
    // A drag comes before the zone choice, so the mode picked at the press is not picked again by
    // position when the pointer crosses into another zone.
    if (ZoravelProc->Dragging)
        DragStep(*Event, pane, image);
    else if (InZoneMode() && pane.Active)
        FormRealMag->SelectModeByPosition(Event->X);
    else if (InZoneMode())
        FormRealMag->FMouseMode = MM_PAN; // without a cursor message
    return true;
}

bool ZORAVEL_CALL ImageMouseOff(const void*, const TList*, const TViewInfo*, TPaneInfo* Panes, int32_t,
                                const TImageMap*, void*)
{
    if (!AnalysisIsOpen())
        return false;
    ZoravelProc->Dragging = false;
    if (CurrentPaneIsEmpty(Panes)) {
        ZoravelProc->CursorClip.ReleaseOwn(); // the pane may have been emptied during the drag
        return false;
    }
    ZoravelProc->CursorClip.Release();
    return true;
}

bool ZORAVEL_CALL ImageWheel(TAnaWheel* Event, const TList* Images, const TViewInfo*, TPaneInfo* Panes,
                             int32_t, const TImageMap* ImageMap, void*)
{
    if (!AnalysisIsOpen())
        return false;
    Event->Handled = 0; // and so it stays if an exception leaves
    TImageRec* image = TZoravelProc::GetPaneImage(*ImageMap, *Images, Panes, Event->Pane);
    // Whether the wheel was used goes back in Handled; the return value says only that an analysis
    // is open.
    Event->Handled = FormRealMag->TurnWheel(image, Event->WheelDelta);
    return true;
}

bool ZORAVEL_CALL KeyDown(const uint16_t* Key, const TList*, const TViewInfo*, TPaneInfo*, int32_t,
                          const TImageMap*, void*)
{
    if (!AnalysisIsOpen() || *Key != KEY_ESCAPE)
        return false;
    FormRealMag->FImageRec = nullptr;
    FormRealMag->RefreshView(true);
    FormRealMag->RemoveZoneMarkers();
    FormRealMag->SendPaneTable();
    return true;
}

int32_t ZORAVEL_CALL ChangeImage(const void*, const TList* Images, const TViewInfo* ViewInfo,
                                 TPaneInfo* Panes, int32_t, const TImageMap* ImageMap, void*)
{
    if (AnalysisIsOpen()) {
        // Images shown for the first time are saved here; those already saved keep their first
        // copy, since by now their display pixels may be resampled ones.
        ZoravelProc->PreserveImages(*ImageMap, *Images, Panes, *ViewInfo);
        FormRealMag->RefreshView(true);
        FormRealMag->SendPaneTable();
    }
    return 0;
}

bool ZORAVEL_CALL ChangeLevWin(const void*, const TList*, const TViewInfo*, TPaneInfo*, int32_t,
                               const TImageMap*, void*)
{
    if (!AnalysisIsOpen())
        return false;
    FormRealMag->RefreshView(false);
    return true;
}

} // namespace zoravel

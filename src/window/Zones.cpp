// Zone mode, in which the pointer's place on the image decides between magnifying and panning.
#include "window/FmRealMag.h"

#include "analysis/AnaDisp.h"
#include "analysis/AnaObjects.h"
#include "platform/System.h"

#include <algorithm>

namespace zoravel {

void TFormRealMag::SelectModeByPosition(int32_t X)
{
    // Both limits belong to the panning zone: only an X beyond them magnifies.
    SetMouseMode(X < ZONE_LEFT || X > ZONE_RIGHT ? MM_MAG : MM_PAN);
}

void TFormRealMag::RemoveZoneMarkers()
{
    // Tolerates a ZoravelProc that is already gone; AddZoneMarkers and SendPaneTable do not.
    if (ZoravelProc)
        RemoveAnaObjects(ZoravelProc->Images, IsZoneMarker);
}

void TFormRealMag::AddZoneMarkers()
{
    ForEachImage(ZoravelProc->Images, [](TImageRec& Image) {
        // The test for an existing marker lets this run repeatedly without a second one appearing
        // on an image.
        if (Image.MagActive && !HasAnaObject(Image, IsZoneMarker))
            Image.AnaObjects->Add(std::make_unique<TAnaDisp>(&Image));
    });
}

void TFormRealMag::RenewZoneMarkers()
{
    RemoveZoneMarkers();
    AddZoneMarkers();
    SendPaneTable();
}

void TFormRealMag::SendPaneTable()
{
    const TPaneRequest tail = MakePaneRequest(0, STEP_RENDERED);
    TPaneTable table{};
    table.Step = static_cast<int16_t>(tail.Step);
    table.Code = static_cast<int16_t>(tail.Code);
    table.Value1 = static_cast<int16_t>(tail.Value1);
    table.Value2 = static_cast<int16_t>(tail.Value2);
    table.Flags = tail.Flags;

    const TViewInfo& view = ZoravelProc->ViewInfo;
    for (int32_t pane = 0; pane < PANE_TABLE_SIZE; ++pane) {
        // Entries past PaneCount are filled as well, so the host gets a full table; a number below
        // NO_IMAGE is raised to it.
        const int32_t imageNo = pane < view.PaneCount ? view.PaneViews[pane].ImageNo : NO_IMAGE;
        table.ImageNos[pane] = std::max(imageNo, NO_IMAGE);
    }
    // The table is local to this call, so the message must be handled before the call returns; a
    // posted one would point to a dead record.
    sys::SendToHost(ZoravelProc->HostWnd, AM_PANE_TABLE, &table);
}

} // namespace zoravel

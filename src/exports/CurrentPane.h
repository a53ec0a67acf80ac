#pragma once

#include "window/FmRealMag.h"

namespace zoravel {

inline bool AnalysisIsOpen()
{
    return ZoravelProc && FormRealMag;
}

/// The current pane is held by the processing object and by the window. `Image` is the pane's, and
/// null for an empty one.
inline void MakeCurrent(const TPaneInfo* Panes, int32_t Pane, TImageRec* Image)
{
    ZoravelProc->CurPane = Pane;
    ZoravelProc->CurImageNo = Panes[Pane].ImageNo;
    ZoravelProc->CurImage = Image;
    ZoravelProc->SelectAnaObj(Image);
    FormRealMag->FImageRec = Image;
    FormRealMag->FAnaObj = ZoravelProc->CurAna;
}

} // namespace zoravel

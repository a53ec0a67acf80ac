// Opening, starting and closing an analysis.
#include "zoravel/EntryPoints.h"

#include "analysis/AnaMag.h"
#include "analysis/AnaObjects.h"
#include "exports/CurrentPane.h"
#include "platform/Application.h"
#include "platform/AtExit.h"
#include "platform/System.h"
#include "resources/Resources.h"

#include <algorithm>

namespace zoravel {
namespace {

enum class TRotation { None, Cleared, Kept };

/// The rotation question runs the host's timers and posted messages, which may open or close.
enum class TQuestion { None, Pending, Withdrawn };
TQuestion Question = TQuestion::None;

/// After false the host may have closed the analysis, and none of its records may be read.
bool UserAgreesToClearRotation()
{
    Question = TQuestion::Pending;
    const TAtExit over([] { Question = TQuestion::None; });
    try {
        const TAnswer answer =
            Application.Ask(sys::LoadResString(SRotationConflict), sys::LoadResString(SFormCaption));
        // A box can also end unanswered, as when the host quits. That is no consent to delete anything.
        return answer == TAnswer::Yes && Question == TQuestion::Pending;
    } catch (const EOutOfResources&) {
        if (Question == TQuestion::Pending)
            throw;
        return false; // a box that is destroyed along with its owner looks like one that never came up
    }
}

TRotation OfferToClearRotation(const TList& Images)
{
    const auto isRotation = [](const TAnaBase& Object) { return Object.Kind == AK_ROTATION; };
    bool found = false;
    ForEachImage(Images, [&](const TImageRec& Image) { found = found || HasAnaObject(Image, isRotation); });
    if (!found)
        return TRotation::None;
    if (!UserAgreesToClearRotation())
        return TRotation::Kept;
    RemoveAnaObjects(Images, isRotation);
    return TRotation::Cleared;
}

/// Returns the object of the highest image number, or null without images.
TZoravel* AttachAnaObjects(const TAnaOpenInfo& Info, const TList& Images, const TImageMap& ImageMap)
{
    TZoravel* ana = nullptr;
    for (int32_t imageNo = 0, count = Images.Count(); imageNo < count; ++imageNo) {
        TImageRec& image = TZoravelProc::GetImageByNo(ImageMap, Images, imageNo);
        ana = &TZoravelProc::GetOrCreateAnaObj(image, Info.AnaKind, Info.AnaSubKind);
        ana->KindCopy = Info.AnaKind;
        ana->AfterAttach(image);
    }
    return ana;
}

/// Only the bottom edge is kept on the screen.
void PlaceWindow(const TViewInfo& View)
{
    const int32_t lowestTop = sys::ScreenHeight() - FormRealMag->Height();
    FormRealMag->MoveTo({View.FormLeft, std::min(int32_t{View.FormTop}, lowestTop)});
}

/// False when no pane's Active byte is accepted.
bool MakeFirstActivePaneCurrent(const TList& Images, const TViewInfo& View, const TPaneInfo* Panes,
                                const TImageMap& ImageMap, bool (*IsActive)(uint8_t))
{
    for (int32_t pane = 0; pane < View.PaneCount; ++pane) {
        if (IsActive(Panes[pane].Active)) {
            MakeCurrent(Panes, pane, TZoravelProc::GetPaneImage(ImageMap, Images, Panes, pane));
            return true;
        }
    }
    return false;
}

/// The panes are not rendered: the host's execution of the magnification objects does that.
void ShowCurrentSettings()
{
    ZoravelProc->ApplySettings(ZoravelProc->CurAna);
    FormRealMag->RefreshView(true);
}

} // namespace

void ZORAVEL_CALL GetVersionNo(char* Buffer)
{
    sys::LoadResString(SVersionNo).copy(Buffer, VERSION_LENGTH);
}

bool ZORAVEL_CALL OpenAnalysis(const TAnaOpenInfo* Info, const TList* Images, const TViewInfo* ViewInfo,
                               TPaneInfo* Panes, int32_t, const TImageMap* ImageMap, void*)
{
    if (AnalysisIsOpen() || Question != TQuestion::None)
        return true;
    ZoravelProc.reset(); // left over if an exception cut the last opening short

    Application.Handle = Info->AppHandle;
    TWindowHandle hostWnd = Info->HostWnd; // Info may not outlast the question
    const TRotation rotation = OfferToClearRotation(*Images);
    if (rotation == TRotation::Kept) {
        sys::PostToHost(hostWnd, AM_ANALYSIS_END);
        return true;
    }

    ZoravelProc = std::make_unique<TZoravelProc>(hostWnd, *Images, *ViewInfo, Panes, *ImageMap);
    ZoravelProc->CreatePreserves(*Images);
    ZoravelProc->PreserveImages(*ImageMap, *Images, Panes, *ViewInfo);
    TZoravel* lastAna = AttachAnaObjects(*Info, *Images, *ImageMap);

    FormRealMag = &Application.CreateForm<TFormRealMag>();
    FormRealMag->FAnaObj = lastAna;
    PlaceWindow(*ViewInfo);
    if (rotation == TRotation::Cleared &&
        MakeFirstActivePaneCurrent(*Images, *ViewInfo, Panes, *ImageMap,
                                   [](uint8_t Active) { return Active != 0; }))
        ShowCurrentSettings();
    FormRealMag->Show();
    return true;
}

bool ZORAVEL_CALL StartAnalysis(const void*, const TList* Images, const TViewInfo* ViewInfo, TPaneInfo* Panes,
                                int32_t, const TImageMap* ImageMap, void*)
{
    if (!AnalysisIsOpen())
        return false;
    MakeFirstActivePaneCurrent(*Images, *ViewInfo, Panes, *ImageMap,
                               [](uint8_t Active) { return Active == 1; });
    ShowCurrentSettings();
    return true;
}

bool ZORAVEL_CALL CloseAnalysis(const void*, const TList*, const TViewInfo*, TPaneInfo*, int32_t,
                                const TImageMap*, void*)
{
    if (Question == TQuestion::Pending)
        Question = TQuestion::Withdrawn;
    if (FormRealMag)
        FormRealMag->Close(); // which also removes the zone markers
    ZoravelProc.reset();
    return true;
}

TAnaBase* ZORAVEL_CALL CreateAnaObj(void*, void*)
{
    if (!AnalysisIsOpen())
        return nullptr;
    auto area =
        std::make_unique<TAnaMag>(FormRealMag->FImageRec, FormRealMag->FAnaKind, FormRealMag->FAnaSubKind);
    area->Param1 = FormRealMag->FAnaParam1;
    area->Param2 = FormRealMag->FAnaParam2;
    area->Param3 = FormRealMag->FAnaParam3;
    area->Param4 = FormRealMag->FAnaParam4;
    return area.release();
}

} // namespace zoravel

#pragma once

#include "analysis/PreservReg.h"
#include "analysis/Zoravel.h"
#include "platform/CursorClip.h"
#include "zoravel/Messages.h"

#include <memory>
#include <vector>

namespace zoravel {

/// The displayed fields of view that a magnification may lead to.
inline constexpr int32_t MIN_FOV = 20;
inline constexpr int32_t MAX_FOV = 500;

/// The fixed values of a pane request, for each STEP_.
TPaneRequest MakePaneRequest(int32_t Pane, int32_t Step);

/// A counted reference to the host's pane array. The host keeps one of its own for longer, so
/// giving this one back never frees the array.
class TPaneArrayRef {
public:
    /// Null is an array without elements.
    explicit TPaneArrayRef(TPaneInfo* Panes) : FPanes(Panes) { AddToCount(1); }
    ~TPaneArrayRef() { AddToCount(-1); }
    TPaneArrayRef(const TPaneArrayRef&) = delete;
    TPaneArrayRef& operator=(const TPaneArrayRef&) = delete;

    const TPaneInfo* Get() const { return FPanes; }

private:
    void AddToCount(int32_t Change);

    TPaneInfo* FPanes;
};

/// The processing object: the host's records, the current pane and the saved copies of one analysis.
/// Every change of the magnification goes through ApplySettings and then RenderPanes.
class TZoravelProc {
public:
    TZoravelProc(TWindowHandle Window, const TList& HostImages, const TViewInfo& HostView,
                 TPaneInfo* HostPanes, const TImageMap& HostMap);

    /// Raises EListError when the map points outside the list.
    static TImageRec& GetImageByNo(const TImageMap& Map, const TList& List, int32_t ImageNo);
    /// Null for an empty pane.
    static TImageRec* GetPaneImage(const TImageMap& Map, const TList& List, const TPaneInfo* PaneArray,
                                   int32_t Pane);

    /// The last magnification object in the image's list. Null if there is none, or no image.
    static TZoravel* FindAnaObj(TImageRec* Image);
    static TZoravel& GetOrCreateAnaObj(TImageRec& Image, int32_t Kind, int32_t SubKind);

    /// Limits a magnification to 0.5 .. 9.99, and then to a displayed field of view of 20 .. 500.
    /// The second rule wins; hosts may rely on that. `Size` is the image's OrgFov.
    static double LimitMag(int32_t Size, double Value);

    void CreatePreserves(const TList& List);
    /// Saves the display pixels of each shown image that has not been saved yet.
    void PreserveImages(const TImageMap& Map, const TList& List, const TPaneInfo* PaneArray,
                        const TViewInfo& View);
    int32_t PreserveCount() const { return static_cast<int32_t>(Preserves.size()); }
    bool HasPreserve(int32_t ImageNo) const { return ImageNo >= 0 && ImageNo < PreserveCount(); }
    /// Null until the image has been saved.
    const TPixels* SavedPixels(int32_t ImageNo) const;

    void SelectAnaObj(TImageRec* Image) { CurAna = FindAnaObj(Image); }
    void BeginMouseDrag(int32_t X, int32_t Y);

    /// Copies the settings to every following image, and rewrites the header of every shown one.
    void ApplySettings(const TZoravel* Source);
    /// Resamples every following pane from its saved copy and has the host redraw it.
    /// Leaves CurAna at the last one rendered.
    void RenderPanes();

    int32_t CurPane = 0;
    int32_t CurImageNo = 0;
    TImageRec* CurImage = nullptr;
    TZoravel* CurAna = nullptr;

    TWindowHandle HostWnd;
    const TList& Images;
    const TViewInfo& ViewInfo;
    const TPaneArrayRef Panes;
    const TImageMap& ImageMap;

    int32_t LastX = 0; ///< The pointer at the press, or at the last step of the drag.
    int32_t LastY = 0;
    bool Dragging = false;
    TCursorClip CursorClip;

    std::vector<TPreserve> Preserves; ///< By image number.

private:
    bool Follows(int32_t ImageNo, const TImageRec& Image) const;
    void SendRequest(int32_t Pane, int32_t Step) const;
};

/// Set while an analysis is open. Never destroyed at unload: if a host exits without closing the
/// analysis, its records are gone by then.
extern std::unique_ptr<TZoravelProc>& ZoravelProc;

} // namespace zoravel

/*
 * Keeps the panes' images in step with one set of magnification settings. CreatePreserves makes an
 * empty slot for each image, and PreserveImages fills the slots with display pixels before
 * anything is magnified. ApplySettings then copies the settings to the images that follow and
 * updates the headers, and RenderPanes resamples from the saved pixels into the display buffers.
 * The host is told of each save and each rendering by a pane request.
 */
#include "analysis/ZoravelProcFile.h"

#include "platform/FloatScope.h"
#include "platform/System.h"

#include <algorithm>
#include <atomic>
#include <string>

namespace zoravel {
namespace {

constexpr double MIN_MAG = 0.5;
constexpr double MAX_MAG = 9.99;

// The empty destructor leaves Proc alone, so an object still held at program exit is not destroyed
// then. Constant initialisation makes the pointer usable from the constructors of other globals.
constinit union TUndestroyed {
    std::unique_ptr<TZoravelProc> Proc{};
    ~TUndestroyed() {} // NOLINT(modernize-use-equals-default): that would be a deleted destructor
} Undestroyed;

/// Visits the image's magnification objects in order, and returns the last.
template <class TVisitor>
TZoravel* VisitMagnificationObjects(const TImageRec& Image, TVisitor Visit)
{
    TZoravel* last = nullptr;
    for (int32_t index = 0, count = Image.AnaObjects->Count(); index < count; ++index) {
        if (TAnaBase* object = Image.AnaObjects->Item(index); IsMagnificationObject(*object)) {
            last = static_cast<TZoravel*>(object);
            Visit(*last);
        }
    }
    return last;
}

} // namespace

constinit std::unique_ptr<TZoravelProc>& ZoravelProc = Undestroyed.Proc;

TPaneRequest MakePaneRequest(int32_t Pane, int32_t Step)
{
    TPaneRequest request{};
    request.Pane = Pane;
    request.Step = Step;
    // The request before a save differs from the others in its code as well as its flags.
    request.Code = Step == STEP_BEFORE_SAVE ? 2 : 9;
    request.Value1 = 10;
    request.Value2 = 10;
    switch (Step) {
    case STEP_BEFORE_SAVE: request.Flags = {0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0}; break;
    case STEP_AFTER_SAVE: request.Flags = {0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 1}; break;
    default: request.Flags = {0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0}; break;
    }
    return request;
}

void TPaneArrayRef::AddToCount(int32_t Change)
{
    if (FPanes) {
        // The header lies directly in front of the first element. A null array has none, hence the
        // check above.
        auto* header = static_cast<TPaneArrayHeader*>(static_cast<void*>(FPanes)) - 1;
        // Atomic, so that holders on different threads lose no change. Nothing is freed here,
        // whatever the count becomes.
        std::atomic_ref(header->RefCount) += Change;
    }
}

TZoravelProc::TZoravelProc(TWindowHandle Window, const TList& HostImages, const TViewInfo& HostView,
                           TPaneInfo* HostPanes, const TImageMap& HostMap)
    : HostWnd(Window), Images(HostImages), ViewInfo(HostView), Panes(HostPanes), ImageMap(HostMap)
{
}

TImageRec& TZoravelProc::GetImageByNo(const TImageMap& Map, const TList& List, int32_t ImageNo)
{
    // ImageNo indexes the map unchecked, so callers must rule out NO_IMAGE first; only the
    // position found there is checked.
    const int32_t position = Map.Map[ImageNo];
    if (position < 0 || position >= List.Count())
        throw EListError("The viewer's list of images has no image at position " + std::to_string(position) +
                         ".");
    return *List.Item(position);
}

TImageRec* TZoravelProc::GetPaneImage(const TImageMap& Map, const TList& List, const TPaneInfo* PaneArray,
                                      int32_t Pane)
{
    const int32_t imageNo = PaneArray[Pane].ImageNo;
    return imageNo == NO_IMAGE ? nullptr : &GetImageByNo(Map, List, imageNo);
}

// Accepts null, so the result of GetPaneImage can be passed straight in. With several
// magnification objects in the list, the last one wins.
TZoravel* TZoravelProc::FindAnaObj(TImageRec* Image)
{
    if (!Image)
        return nullptr;
    return VisitMagnificationObjects(*Image, [&](TZoravel& Ana) {
        Ana.BeforeAttach(*Image);
        Ana.AfterAttach(*Image);
    });
}

TZoravel& TZoravelProc::GetOrCreateAnaObj(TImageRec& Image, int32_t Kind, int32_t SubKind)
{
    // Points every magnification object found at this image, not just the one returned.
    if (TZoravel* found = VisitMagnificationObjects(Image, [&](TZoravel& Ana) { Ana.Image = &Image; }))
        return *found;
    auto created = std::make_unique<TZoravel>(&Image, Kind, SubKind);
    // Taken before the move, which empties created; the object itself stays where it is on the
    // heap.
    TZoravel& result = *created;
    Image.AnaObjects->Add(std::move(created));
    return result;
}

double TZoravelProc::LimitMag(int32_t Size, double Value)
{
    return Exactly([&] {
        // 0 stands for no magnification set and becomes 1 instead of being clamped to 0.5.
        const double mag = Value == 0 ? 1 : std::clamp(Value, MIN_MAG, MAX_MAG);
        if (Size == 0)
            return mag;
        // The limits on the field of view come last and win over the clamp, so the result may lie
        // outside 0.5 to 9.99. A Size of 0 has no field to limit and has already returned.
        const int64_t fov = DisplayedFov(Size, mag);
        if (fov <= MIN_FOV)
            return MagForFov(Size, MIN_FOV);
        if (fov >= MAX_FOV)
            return MagForFov(Size, MAX_FOV);
        return mag;
    });
}

void TZoravelProc::CreatePreserves(const TList& List)
{
    // Replaces all slots and frees the old copies, so pointers from SavedPixels do not survive
    // this call.
    Preserves = std::vector<TPreserve>(List.Count());
}

void TZoravelProc::PreserveImages(const TImageMap& Map, const TList& List, const TPaneInfo* PaneArray,
                                  const TViewInfo& View)
{
    for (int32_t pane = 0; pane < View.PaneCount; ++pane) {
        const int32_t imageNo = PaneArray[pane].ImageNo;
        if (!HasPreserve(imageNo))
            continue;
        const TImageRec& image = GetImageByNo(Map, List, imageNo);
        TPreserve& preserve = Preserves[imageNo];
        // An image shown in two panes is saved once, for the first of them. Saving it again after
        // a rendering would capture magnified pixels.
        if (!image.DispPixels || preserve.Saved)
            continue;
        // Allocated before the first request, so that running out of memory never leaves the host
        // with a request before a save and none after it.
        preserve.AllocBuffer();
        if (!preserve.Buffer)
            continue; // the next call tries again

        SendRequest(pane, STEP_BEFORE_SAVE);
        std::copy_n(image.DispPixels, IMAGE_PIXELS, preserve.Buffer->begin());
        preserve.Saved = true;
        SendRequest(pane, STEP_AFTER_SAVE);
    }
}

const TPixels* TZoravelProc::SavedPixels(int32_t ImageNo) const
{
    return HasPreserve(ImageNo) && Preserves[ImageNo].Saved ? Preserves[ImageNo].Buffer.get() : nullptr;
}

void TZoravelProc::BeginMouseDrag(int32_t X, int32_t Y)
{
    LastX = X;
    LastY = Y;
    Dragging = true;
}

void TZoravelProc::ApplySettings(const TZoravel* Source)
{
    if (!Source)
        return;

    for (int32_t imageNo = 0, count = Images.Count(); imageNo < count; ++imageNo) {
        TImageRec& image = GetImageByNo(ImageMap, Images, imageNo);
        if (TZoravel* ana = Follows(imageNo, image) ? FindAnaObj(&image) : nullptr) {
            ana->CenterX = Source->CenterX;
            ana->CenterY = Source->CenterY;
            // Each image's own field of view sets the limit, so followers can end up with
            // different magnifications. If Source is itself a follower, images later in the loop
            // start from its limited value.
            ana->Mag = LimitMag(image.OrgFov, Source->Mag);
            ana->Interpolation = Source->Interpolation;
            ana->Orientation = image.Orientation;
        }
    }

    // Also for images that do not follow; a host may rely on that.
    for (int32_t pane = 0; pane < ViewInfo.PaneCount; ++pane) {
        TImageRec* image = GetPaneImage(ImageMap, Images, Panes.Get(), pane);
        // An empty pane gives a null image, for which FindAnaObj returns null, so image is valid
        // inside the condition.
        if (const TZoravel* ana = FindAnaObj(image))
            ana->UpdateGeometry(*image);
    }
}

void TZoravelProc::RenderPanes()
{
    for (int32_t pane = 0; pane < ViewInfo.PaneCount; ++pane) {
        const int32_t imageNo = Panes.Get()[pane].ImageNo;
        if (!HasPreserve(imageNo))
            continue;
        TImageRec& image = GetImageByNo(ImageMap, Images, imageNo);
        const TPixels* saved = SavedPixels(imageNo);
        // An image that does not follow, or has no saved copy, keeps its pixels, and the host gets
        // no request for its pane.
        if (!image.DispPixels || !Follows(imageNo, image) || !saved)
            continue;
        SelectAnaObj(&image);
        if (!CurAna)
            continue;

        CurAna->Magnify(saved->data(), image.DispPixels);
        SendRequest(pane, STEP_RENDERED);
    }
}

bool TZoravelProc::Follows(int32_t ImageNo, const TImageRec& Image) const
{
    // The slot check must come first, since it guards the index into Preserves.
    return HasPreserve(ImageNo) && (Preserves[ImageNo].Multi || Image.MagActive == 1);
}

void TZoravelProc::SendRequest(int32_t Pane, int32_t Step) const
{
    // The request lives only for the length of this call, so the receiver must not keep the
    // pointer.
    const TPaneRequest request = MakePaneRequest(Pane, Step);
    sys::SendToHost(HostWnd, AM_PANE_REQUEST, &request);
}

} // namespace zoravel

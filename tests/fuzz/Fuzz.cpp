// Plays a seeded random sequence of events against the library, and checks after each step what
// must always hold. It keeps to what a host guarantees; within that it is as rude as it can be.
// Usage: fuzzer STEPS SEED
#include "analysis/AnaObjects.h"
#include "analysis/Magnify.h"
#include "support/Session.h"

#include <csignal>
#include <cstdio>
#include <map>

using namespace zoravel;
using namespace zoravel::test;

namespace {

// This is global because a signal handler receives nothing but the signal's number. The counters
// are printed at the end and show whether a run reached renderings, boxes and closes at all.
struct TProgress {
    unsigned long Seed = 0;
    unsigned long Step = 0;
    unsigned long Renderings = 0;
    unsigned long Exceptions = 0;
    unsigned long Boxes = 0;
    unsigned long Closes = 0;
    unsigned long ClosesInQuestion = 0;
} Progress;

void ReportFailure(int /*Signal*/)
{
    std::fprintf(stderr, "FAILED with seed %lu at step %lu\n", Progress.Seed, Progress.Step);
    // Ends at once without running destructors, which could not be relied on after a failed check.
    // The status 1 differs from the 2 of a wrong command line.
    std::_Exit(1);
}

void Require(bool Holds, const char* What)
{
    if (!Holds) {
        std::fprintf(stderr, "Does not hold: %s\n", What);
        // The abort raises SIGABRT, so ReportFailure adds the seed and the step needed to repeat
        // the run.
        std::abort();
    }
}

// All randomness comes from this one engine, whose sequence the standard fixes for a given seed.
// Adding, removing or reordering a draw therefore changes everything that follows for old seeds.
class TDice {
public:
    explicit TDice(unsigned long Seed) : FEngine(Seed) {}

    // Gives 0 to Bound - 1. Bound must not be 0, so callers check for empty lists first.
    int32_t Below(size_t Bound) { return static_cast<int32_t>(FEngine() % Bound); }
    bool OneIn(size_t Odds) { return Below(Odds) == 0; }

    template <class T>
    T Pick(std::initializer_list<T> Choices)
    {
        // All the choices are evaluated before one is picked, so a draw among them uses up a
        // number even when it is not chosen.
        return Choices.begin()[Below(Choices.size())];
    }

    /// Mostly from -Reach / 4 to Reach, and now and then anything.
    int32_t Number(int32_t Reach)
    {
        if (OneIn(12))
            return Pick({INT32_MIN, INT32_MAX, -1, 0, static_cast<int32_t>(FEngine())});
        // A Reach of 512 gives Below(640) - 128, which is -128 to 511.
        return Below(Reach + Reach / 4) - Reach / 4;
    }

    // Three times in four this lies between -750 and 449, which is not always a whole notch and
    // leans towards negative turns.
    int32_t WheelDelta() { return OneIn(4) ? Number(8000) : Below(1200) - 750; }

    int16_t Short()
    {
        return Pick<int16_t>({INT16_MIN, INT16_MAX, -1, 0, 1, 20, 250, 500, 1000, int16_t(FEngine())});
    }
    // Includes a subnormal number, one near the largest float, an infinity and a NaN, since these
    // header fields may hold any bits.
    float Single() { return Pick({0.0F, 0.5F, -3.0F, 1e-44F, 8192.0F, 1e15F, 3.4e38F, INFINITY, NAN}); }

    std::string Text()
    {
        std::string text;
        // Usually at most four pieces, of which about five in six are digits, so many texts are
        // valid numbers. One in forty is 400 pieces long, far beyond what an edit lets the user
        // type.
        for (int32_t n = OneIn(40) ? 400 : Below(5); n > 0; --n)
            text += OneIn(6) ? Pick({"-", "+", ".", ",", " ", "$", "x", "e", "９", "\xff"})
                             : std::to_string(Below(10));
        return text;
    }

private:
    std::mt19937 FEngine;
};

/// One series in one view, and what happens to it.
class TPlayer : TSession {
public:
    // The panes start out empty and are filled in the body, because AnyImageNo needs both the
    // images of the base and FDice, which is set after the base.
    TPlayer(TDice& Dice, int32_t ImageCount, int32_t PaneCount)
        : TSession(ImageCount, std::vector<int32_t>(PaneCount, NO_IMAGE)), FDice(Dice)
    {
        for (int32_t pane = 0; pane < PaneCount; ++pane)
            Show(pane, AnyImageNo());
        System.Separator = Dice.Pick({".", ","});
        System.OnSend = [this](uint32_t Message, const void* Record) {
            if (Message == AM_PANE_REQUEST)
                Observe(*static_cast<const TPaneRequest*>(Record));
        };
        System.DuringBox = [this] {
            ++Progress.Boxes;
            // An error box comes from an open window, while the rotation question is asked before
            // there is one. Whether the window exists therefore tells the two apart.
            FormRealMag ? RunErrorBox() : RunQuestion();
        };
    }

    void Step()
    {
        // The host changes its records before the snapshot is taken, so that any difference found
        // after the action is the library's doing.
        if (FDice.OneIn(5))
            ChangeHost();
        const std::vector<uint8_t> hostBytes = HostBytes();
        const bool wasOpen = FormRealMag;
        Catching([&] {
            const int32_t roll = FDice.Below(20);
            // With the window open, 8 rolls in 20 go to it. When it is closed these fall through
            // to the entry points, which can open it again.
            if (roll < 8 && FormRealMag)
                UseWindow(*FormRealMag);
            else if (roll == 8)
                UseAnaObject();
            else
                CallEntryPoint();
        });
        // Pumping in just half of the steps leaves posted messages waiting while further events
        // arrive.
        if (FDice.OneIn(2))
            System.Pump();
        System.Messages.Take();
        System.Boxes.Take();

        Require(HostBytes() == hostBytes, "the host's bytes are unchanged");
        for (const TTestImage& image : Images)
            Require(std::isfinite(image.Rec.DispCenterX) && std::isfinite(image.Rec.DispCenterY),
                    "centres are finite");
        if (ZoravelProc)
            CheckSavedCopies();
        else
            CheckClosed();
        if (wasOpen && !FormRealMag) {
            ++Progress.Closes;
            Require(!ZoravelProc, "both singletons go together");
        }
    }

private:
    // The test for no images has to come first, or Below would divide by 0.
    int32_t AnyImageNo() { return Images.empty() || FDice.OneIn(5) ? NO_IMAGE : FDice.Below(Images.size()); }

    static void Catching(auto Action)
    {
        try {
            Action();
        } catch (const Exception&) { // any other ends the run
            ++Progress.Exceptions;
        }
    }

    // ---- What happens

    /// From a box's message loop the host may call any entry point.
    void RunErrorBox()
    {
        // When the close happens, the calls below meet a closed library while the code that raised
        // the box is still on the stack.
        if (FDice.OneIn(8))
            Call(CloseAnalysis);
        while (FDice.OneIn(2))
            Catching([&] { CallEntryPoint(); });
        System.Pump();
    }

    void RunQuestion()
    {
        while (FDice.OneIn(2)) {
            const bool close = FDice.OneIn(2);
            // Once set, the flag stays set: a later OpenAnalysis during the same question does not
            // take the close back.
            FClosedInQuestion |= close;
            Require(close ? Call(CloseAnalysis) : Call(OpenAnalysis, &Info), "both calls return true");
            Require(!ZoravelProc, "nothing opens during the question");
        }
    }

    void Open()
    {
        if (!ZoravelProc)
            FSaved.clear(); // the close may have been in this very step
        // The log is emptied first so that the check below can demand exactly one end message and
        // nothing before it.
        System.Messages.Take();
        Call(OpenAnalysis, &Info);
        // The exchange also resets the flag, so that the next question starts without a close.
        if (std::exchange(FClosedInQuestion, false)) {
            ++Progress.ClosesInQuestion;
            Require(!ZoravelProc && System.Messages.Take() == "end", "a close during the question holds");
        }
    }

    void ChangeHost()
    {
        switch (FDice.Below(8)) {
        case 0:
            System.OutOfMemory = FDice.OneIn(4);
            System.RefusesClip = FDice.OneIn(6);
            System.Answer = FDice.OneIn(3) ? TAnswer::No : TAnswer::Yes;
            break;
        case 1:
            View.FormLeft = FDice.Number(2000);
            View.FormTop = FDice.Number(2000);
            // The count may be smaller than the number of panes that exist, down to 0, but never
            // larger.
            View.PaneCount = FDice.OneIn(3) ? FDice.Below(Panes.size() + 1) : Header->Length;
            Info.AnaKind = FDice.OneIn(20) ? 4 : 1 + FDice.Below(3);
            Info.AnaSubKind = FDice.OneIn(12) ? ZONE_MARKER_SUBKIND : 0;
            break;
        case 2:
        case 3:
        case 4:
            if (!Panes.empty())
                ChangePane(FDice.Below(Panes.size()));
            break;
        default:
            if (!Images.empty())
                ChangeImageRecord(Images[FDice.Below(Images.size())]);
        }
    }

    void ChangePane(int32_t Index)
    {
        // The pane may change its image, become empty or get new limits even in the middle of a
        // drag.
        Show(Index, AnyImageNo());
        TPaneInfo& pane = Panes[Index];
        pane.Active = FDice.Below(3);
        pane.Left = FDice.Number(500);
        pane.Bottom = FDice.Number(500);
        pane.MaxX = FDice.Number(600);
        pane.MaxY = FDice.Number(600);
    }

    void ChangeImageRecord(TTestImage& Image)
    {
        TImageRec& rec = Image.Rec;
        // Nine draws in twelve disturb one part of the header, and the other three restore it. The
        // disturbances add up until then, so odd combinations occur too.
        switch (FDice.Below(12)) {
        case 0: rec.DispPixels = FDice.OneIn(2) ? nullptr : Image.Pixels.data(); break;
        case 1: rec.MagActive = FDice.Below(3); break;
        case 2: Image.AddHostObject(FDice.Pick({AK_ROTATION, 50})); break;
        case 3: rec.OrgFov = FDice.Short(); break;
        case 4: rec.OrgZoom = FDice.Short(), rec.Matrix = FDice.Short(), rec.OrgRecFov = FDice.Short(); break;
        case 5: rec.OrgKind = 'S', rec.OrgSpacingX = FDice.Single(), rec.OrgCenterY = FDice.Single(); break;
        case 6: rec.DispKind = FDice.Pick({'S', 'C'}), rec.DispSpacingX = FDice.Single(); break;
        case 7: rec.DispFov = FDice.Short(), rec.DispZoom = FDice.Short(); break;
        case 8:
            rec.PosCode2 = FDice.Pick({'B', 'F', 'T'}), rec.Orientation = int16_t(FDice.Below(10) - 1);
            break;
        default: // back to a sound header, or little would ever be rendered
            rec.OrgKind = 'C', rec.OrgZoom = 1000, rec.Matrix = 512, rec.OrgCenterY = 0, rec.PosCode2 = 'B';
        }
    }

    void CallEntryPoint()
    {
        // A closed library is opened by every third call at least, as most other calls do little
        // until then.
        const int32_t roll = !FormRealMag && FDice.OneIn(3) ? 0 : FDice.Below(40);
        // With panes, 28 rolls in 40 become pointer events. Without any, the remainder below
        // spreads these rolls over the other entry points.
        if (roll >= 12 && !Panes.empty())
            return PointAt(FDice.Below(Panes.size()));
        switch (roll % 12) {
        case 0: Open(); break;
        case 1:
        case 2:
        case 3: Call(StartAnalysis); break;
        case 4: Call(FDice.OneIn(3) ? CloseAnalysis : ImageMouseOff); break;
        case 5: Call(ImageMouseOff); break;
        case 6: Key(FDice.Pick({KEY_ESCAPE, KEY_ENTER})); break;
        case 7:
        case 8: Call(ChangeImage); break;
        case 9: Call(ChangeLevWin); break;
        // The player owns the object, so reset frees the one before it, also when a closed library
        // returns null.
        case 10: FArea.reset(CreateAnaObj(nullptr, nullptr)); break;
        default:
            // The buffer is exactly VERSION_LENGTH long, so that the address sanitizer notices a
            // single byte too many.
            GetVersionNo(std::array<char, VERSION_LENGTH>{}.data());
            // Pick needs choices of one type, so the entry points are grouped by their signatures.
            Call(FDice.Pick({ImageClick, ImageDblClick, SuspendReq, ResumeReq, CallBack01, CallBack02,
                             CallBack03, CallBack04, CallBack05, CallBack06, CallBack07, CallBack08,
                             CallBack09, CallBack10}));
            Call(FDice.Pick({GetNowImage, EditOpenAna}));
            Call(FDice.Pick({KeyUp, KeyPress}));
        }
    }

    void PointAt(int32_t Pane)
    {
        const TPoint at{FDice.Number(512), FDice.Number(512)};
        const int32_t roll = FDice.Below(5);
        if (roll == 0) {
            TAnaWheel event = WheelEvent(Pane, FDice.WheelDelta());
            // The copy is made before the call and takes over just Handled afterwards, so that any
            // other changed byte shows in the comparison.
            TAnaWheel expected = event;
            Call(ImageWheel, &event);
            expected.Handled = event.Handled;
            Require(std::memcmp(&event, &expected, sizeof event) == 0, "only Handled is written");
        } else if (roll == 1) {
            auto event = PointerEvent<TAnaMouseDown>(Pane, at.X, at.Y);
            // One press in eight is with button 1, the right one, which must not start a drag.
            event.Button = FDice.OneIn(8);
            Call(ImageMouseOn, &event);
        } else {
            Move(Pane, at.X, at.Y);
        }
    }

    void UseWindow(TFormRealMag& Window)
    {
        // The reference view gets a third of the events on its own, since dragging its frame takes
        // a press and several moves that hit the same control.
        TControl& control =
            FDice.OneIn(3) ? Window.RefImg : *Window.Controls()[FDice.Below(Window.Controls().size())];
        const auto button = FDice.Pick({TMouseButton::Left, TMouseButton::Left, TMouseButton::Right});
        const TPoint at{FDice.Number(220), FDice.Number(220)};
        TEdit& edit = *FDice.Pick({&Window.PxEdit, &Window.PyEdit, &Window.FovEdit, &Window.MagEdit});
        const auto key =
            FDice.Pick<uint16_t>({KEY_TAB, KEY_ENTER, KEY_DOWN, KEY_F1, uint16_t(FDice.Below(256))});
        // Each case makes one call and then leaves. An error box during that call may let the host
        // close the window, so Window must not be used afterwards.
        switch (FDice.Below(14)) {
        case 0:
        case 1: Window.MouseDown(control, button, at); break;
        case 2:
        case 3:
        case 4: Window.MouseMove(control, at); break;
        // Moves are drawn three times as often as releases, so a drag usually lasts for several
        // steps.
        case 5: Window.MouseUp(control, button, at); break;
        case 6: FDice.OneIn(2) ? Window.MouseLost(control) : Window.Focused(control); break;
        case 7: Window.MouseWheel(FDice.WheelDelta()); break;
        case 8: Window.KeyDown(Window.ActiveControl(), key, FDice.OneIn(2)); break;
        case 9: Type(control, key, u'1'); break;
        case 10: edit.SetText(FDice.Text()); break;
        case 11: Enter(edit, FDice.Text()); break;
        case 12: Click(control); break;
        default:
            if (FDice.OneIn(4))
                (Window.*FDice.Pick({&TFormRealMag::FourHokanRBMouseDown, &TFormRealMag::multiRadioBtnClick,
                                     &TFormRealMag::singleRadioBtnClick}))();
            else
                Click(*FDice.Pick({&Window.MagModeBot, &Window.PanModeBot, &Window.NewModeBot}));
        }
    }

    void UseAnaObject()
    {
        // FArea may come from an analysis that has been closed since, so its methods have to work
        // without one.
        TAnaBase* object = FArea.get();
        if (const int32_t imageNo = AnyImageNo(); imageNo != NO_IMAGE && FDice.Below(3) != 0)
            if (const viewer::TAnaList& list = Images[imageNo].Objects; list.Count() > 0)
                object = list.Item(FDice.Below(list.Count()));
        if (!object)
            return;
        // The methods are split into two groups because their types differ and Pick takes just
        // one. AnaExecute gets the remaining 49 cases in 64.
        if (FDice.OneIn(8))
            (object->*FDice.Pick({&TAnaBase::AnaOp0, &TAnaBase::AnaOp3}))();
        else if (FDice.OneIn(8))
            (object->*FDice.Pick({&TAnaBase::AnaOp1, &TAnaBase::AnaOp2, &TAnaBase::AnaOp4}))();
        else
            object->AnaExecute();
    }

    // ---- What must hold

    /// Every record, with the fields that the library may write blanked.
    std::vector<uint8_t> HostBytes() const
    {
        std::vector<uint8_t> bytes;
        // Comparing bytes instead of values lets a NaN in a header count as unchanged, whereas it
        // would never equal itself.
        const auto add = [&](const auto& Record) {
            const auto* begin = reinterpret_cast<const uint8_t*>(&Record);
            bytes.insert(bytes.end(), begin, begin + sizeof Record);
        };
        for (const TTestImage& image : Images) {
            // Works on a copy, so blanking the fields does not touch the image's real record.
            TImageRec rec = image.Rec;
            rec.MagActive = 0;
            rec.DispFov = rec.DispZoom = rec.DispZoom2 = 0;
            rec.DispCenterX = rec.DispCenterY = 0;
            add(rec);
        }
        std::ranges::for_each(Panes, add);
        std::ranges::for_each(Positions, add);
        // Of the header just Length is taken, as the reference count rightly changes with opening
        // and closing.
        add(Header->Length), add(View), add(Map), add(Info);
        return bytes;
    }

    void Observe(const TPaneRequest& Request)
    {
        const int32_t imageNo = Panes[Request.Pane].ImageNo;
        const TSamples& shown = Images[imageNo].Pixels;
        if (Request.Step == STEP_BEFORE_SAVE) {
            // Saving an image a second time would take an already magnified picture for the
            // original. The map is emptied when the analysis closes, after which a new save is
            // right again.
            Require(!FSaved.contains(imageNo), "an image is saved once");
            FSaved[imageNo] = shown;
        } else if (Request.Step == STEP_RENDERED) {
            ++Progress.Renderings;
            const TZoravel& ana = Ana(imageNo);
            constexpr std::array RESAMPLERS{MagnifyNoHokan, MagnifyFourHokan, MagnifySixteenHokan};
            // Interpolation counts from 1, so 2 picks MagnifyFourHokan. Both calls of at throw on
            // a bad index, which catches an unknown interpolation as well as a rendering of an
            // image that was never saved.
            RESAMPLERS.at(ana.Interpolation - 1)(IMAGE_SIZE, IMAGE_SIZE, FSaved.at(imageNo).data(),
                                                 ana.CenterX, ana.CenterY, ana.Mag, FExpected.data());
            Require(shown == FExpected, "a rendered pane is its saved copy, resampled");
        }
    }

    void CheckSavedCopies() const
    {
        // Compares the library's own copy with the one taken when it was saved, which finds a
        // rendering that wrote into its source.
        for (const auto& [imageNo, pixels] : FSaved)
            Require(std::memcmp(ZoravelProc->SavedPixels(imageNo), pixels.data(), sizeof(TPixels)) == 0,
                    "a saved copy never changes");
        Require(Panes.empty() || Header->RefCount == 2, "the analysis holds one reference");
    }

    void CheckClosed()
    {
        // The next opening saves the images anew, so copies kept from this one would fail the
        // check in Observe.
        FSaved.clear();
        Require(!FormRealMag, "both singletons go together");
        for (const TTestImage& image : Images)
            Require(!HasAnaObject(image.Rec, IsZoneMarker), "no zone marker is left");
        Require(System.Clip == SCREEN, "no clip is left");
        Require(Header->RefCount == 1, "the reference is given back");
        // The release of the window is posted, and Step does not always pump, so a live form is
        // allowed as long as that message is waiting.
        Require(System.ReleasePosted || System.LiveForms == 0, "the window is freed");
    }

    // Refers to the dice in main, so that a new series continues the sequence instead of repeating
    // it.
    TDice& FDice;
    bool FClosedInQuestion = false;
    // As a member of the derived class it is destroyed before the session and its images.
    std::unique_ptr<TAnaBase> FArea;
    std::map<int32_t, TSamples> FSaved;
    // Allocated once and overwritten by each rendering that is checked.
    TSamples FExpected = TSamples(IMAGE_PIXELS);
};

} // namespace

// The sanitizers' findings end in the same report as ours.
extern "C" const char* __asan_default_options()
{
    // The sanitizer's runtime looks this function up by its exact name, so it needs C linkage and
    // must not be renamed. An abort raises the signal that ReportFailure handles.
    return "abort_on_error=1";
}

extern "C" const char* __ubsan_default_options()
{
    // Without the second option the undefined behaviour sanitizer reports just the place and not
    // the calls that led there.
    return "abort_on_error=1:print_stacktrace=1";
}

int main(int Count, char** Arguments)
{
    unsigned long steps = 0;
    if (Count != 3 || std::sscanf(Arguments[1], "%lu", &steps) != 1 ||
        std::sscanf(Arguments[2], "%lu", &Progress.Seed) != 1) {
        std::fputs("Usage: fuzzer STEPS SEED\n", stderr);
        return 2;
    }
    // Installed after the seed has been read, since the report prints it.
    std::signal(SIGABRT, ReportFailure);

    constexpr unsigned long STEPS_PER_SERIES = 250;
    TDice dice(Progress.Seed);
    while (Progress.Step < steps) {
        // Drawn in a statement of its own because the order in which function arguments are
        // evaluated is unspecified. Two draws in one call could make the same seed play
        // differently under another compiler.
        const int32_t images = dice.Below(5);
        // Usually there are 0 to 4 panes, and in one series of eight up to 40. A new player brings
        // fresh images and panes, and the old one may be destroyed while its analysis is still
        // open.
        TPlayer player(dice, images, dice.Below(dice.OneIn(8) ? 41 : 5));
        // The last series is cut short: 600 steps make 250, 250 and 100.
        for (const auto end = std::min(steps, Progress.Step + STEPS_PER_SERIES); Progress.Step < end;) {
            // Counted before the step runs, so that a failure names the step it happened in,
            // starting from 1.
            ++Progress.Step;
            player.Step();
        }
    }
    std::printf("%lu steps run with seed %lu: %lu panes rendered, %lu exceptions, %lu boxes, %lu closes, "
                "%lu questions withdrawn\n",
                Progress.Step, Progress.Seed, Progress.Renderings, Progress.Exceptions, Progress.Boxes,
                Progress.Closes, Progress.ClosesInQuestion);
}

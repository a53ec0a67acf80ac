// A small host: the worked example for host authors, and a way to try the library. It knows the
// library only through include/zoravel/ and LoadLibrary.
#include "Library.h"
#include "Slice.h"

#include <windowsx.h>

#include <array>
#include <cstdio>
#include <deque>
#include <optional>
#include <utility>

namespace viewer {
namespace {

using namespace zoravel;

constexpr int32_t SLICE_COUNT = 4;
constexpr int32_t PANE_COUNT = 2;
constexpr int32_t GAP = 4;
constexpr int32_t LINE_HEIGHT = 24;
// A gap before, between and after the panes: 2 * (512 + 4) + 4 = 1036.
constexpr int32_t CLIENT_WIDTH = PANE_COUNT * (IMAGE_SIZE + GAP) + GAP;
constexpr int32_t CLIENT_HEIGHT = IMAGE_SIZE + 2 * (GAP + LINE_HEIGHT);
constexpr int32_t MAGNIFIER_WIDTH = 254; // the library keeps only its bottom edge on the screen
// Without a sizing border or a maximize box, as the layout is fixed.
constexpr DWORD STYLE = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr const char* TITLE = "Zoravel viewer";
constexpr const char* KEYS =
    "Up, Down: other slices      L: level and window      O: open the analysis again      "
    "R: add a rotation object      A: execute an area object      Esc: deselect";

/// Level and window: soft tissue, lung, bone.
constexpr std::array<std::pair<int32_t, int32_t>, 3> PRESETS{{{40, 500}, {-500, 1500}, {300, 1200}}};

// Connects the window with the library. Receive turns window messages into calls of entry points,
// and the library's AM_ messages to the same window come back through Receive. Both sides work on
// the records behind FImages, FView, FArray and FMap, so these must be up to date before each
// Call. The object must stay at its address, since its members point to one another.
class TViewer {
public:
    explicit TViewer(HWND Window) : FWindow(Window)
    {
        for (int32_t number = 0; number < SLICE_COUNT; ++number) {
            FImages.Items.push_back(&FSlices.emplace_back(number).Record);
            FPositions[number] = number;
        }
        FMap.Map = FPositions.data();
        FView.PaneCount = PANE_COUNT;
        // Right and Bottom lie one past the image, while MaxX and MaxY are the last valid
        // positions. Pane 0 spans 4 to 516 and pane 1 starts at 520.
        for (int32_t left = GAP; TPaneInfo & pane : FArray.Panes) {
            pane.Left = left;
            pane.Top = GAP;
            pane.Right = left + IMAGE_SIZE;
            pane.Bottom = GAP + IMAGE_SIZE;
            pane.MaxX = pane.MaxY = IMAGE_SIZE - 1;
            left += IMAGE_SIZE + GAP;
        }
        Activate(0);
        ShowSlicesFrom(0);
        UsePreset(0);
    }

    /// False when the message is left to the system.
    bool Receive(UINT Message, WPARAM WParam, LPARAM LParam)
    {
        // In client coordinates for the button and move messages, but in screen coordinates for
        // the wheel. For the other messages it has no meaning and is not used.
        const POINT at{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
        switch (Message) {
        case AM_PANE_REQUEST: Answer(*reinterpret_cast<const TPaneRequest*>(LParam)); break;
        case AM_PANE_TABLE: RebuildPanes(); break;
        case AM_SET_CURSOR: UseCursor(WParam); break;
        case AM_ANALYSIS_END: Ended(); break;

        case WM_LBUTTONDOWN: Press(at); break;
        case WM_MOUSEMOVE: Move(at); break;
        case WM_LBUTTONUP:
        case WM_CANCELMODE: EndDrag(); break;
        case WM_MOUSEWHEEL: Wheel(at, GET_WHEEL_DELTA_WPARAM(WParam)); break;
        case WM_KEYDOWN: Key(LOWORD(WParam)); break;
        case WM_PAINT: Paint(); break;
        // Returning false lets the system go on to destroy the window, which brings WM_DESTROY and
        // ends the message loop.
        case WM_CLOSE: Call(ENTRY_POINT(FLibrary, CloseAnalysis)); return false;
        case WM_DESTROY: PostQuitMessage(0); break;
        default: return false;
        }
        return true;
    }

    void Open()
    {
        RECT frame{};
        GetWindowRect(FWindow, &frame);
        // To the right of this window, but never further than leaves MAGNIFIER_WIDTH pixels on the
        // screen.
        FView.FormLeft =
            std::min<int32_t>(frame.right + GAP, GetSystemMetrics(SM_CXSCREEN) - MAGNIFIER_WIDTH);
        FView.FormTop = frame.top;

        const TAnaOpenInfo info{
            .AppHandle = FWindow, .HostWnd = FWindow, .Host = {}, .AnaKind = 1, .AnaSubKind = 0};
        FOpen = true;
        try {
            Call(ENTRY_POINT(FLibrary, OpenAnalysis), &info);
        } catch (...) {
            Call(ENTRY_POINT(FLibrary, CloseAnalysis));
            FOpen = false; // AM_ANALYSIS_END may never come
            throw;
        }
        Call(ENTRY_POINT(FLibrary, StartAnalysis));
        SetActiveWindow(FWindow); // the magnifier has taken the keyboard
        // Executes the slices' objects again, now including those that the library has added.
        RebuildPanes();
    }

    void EndDrag()
    {
        // Emptying FDragPane first makes a second call do nothing, so this can be called at any
        // time, as the error handler does.
        if (std::exchange(FDragPane, std::nullopt)) {
            ReleaseCapture();
            Call(ENTRY_POINT(FLibrary, ImageMouseOff));
        }
    }

private:
    // TFirst is deduced from the entry point alone, so that First may be left out or given as any
    // pointer that converts to the declared type.
    template <class TResult, class TFirst>
    TResult Call(TEntryPoint<TResult, TFirst>* Entry, std::type_identity_t<TFirst>* First = nullptr)
    {
        // The fifth argument is the last index of the panes, 1 for two panes, not their number.
        return Entry(First, &FImages, &FView, FArray.Panes.data(), PANE_COUNT - 1, &FMap, nullptr);
    }

    // Pane must be a valid index, and its ImageNo a valid slice: neither is checked.
    TSlice& SliceIn(int32_t Pane) { return FSlices[FArray.Panes[Pane].ImageNo]; }
    // Only marks the window for a later WM_PAINT. The background is not erased, which would
    // flicker, so Paint has to cover what has changed.
    void Redraw() const { InvalidateRect(FWindow, nullptr, FALSE); }

    // ---- The library's messages

    void Answer(const TPaneRequest& Request)
    {
        // The copy that the library saves must be of the unmagnified image, or the next
        // magnification would start from an already magnified one. Once it is saved, Rebuild
        // brings the objects' work back.
        if (Request.Step == STEP_BEFORE_SAVE)
            SliceIn(Request.Pane).RestorePixels();
        else if (Request.Step == STEP_AFTER_SAVE)
            SliceIn(Request.Pane).Rebuild();
        Redraw(); // with STEP_RENDERED the display buffer is ready as it is
    }

    void RebuildPanes()
    {
        for (int32_t pane = 0; pane < PANE_COUNT; ++pane)
            SliceIn(pane).Rebuild();
        Redraw();
    }

    void UseCursor(WPARAM Id)
    {
        const HCURSOR cursor = LoadCursor(nullptr, Id == CUR_HAND  ? IDC_HAND
                                                   : Id == CUR_MAG ? IDC_SIZENS
                                                                   : IDC_ARROW);
        // The system takes the class's cursor at each mouse move over the client area, so the
        // choice lasts until the next message.
        SetClassLongPtrA(FWindow, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
        if (FDragPane) // the class's cursor is not consulted while the mouse is captured
            SetCursor(cursor);
    }

    void Ended()
    {
        Call(ENTRY_POINT(FLibrary, CloseAnalysis));
        FOpen = false;
        RebuildPanes(); // the zone markers are gone
        // The request is cleared before Open runs, so a failed opening is not repeated at the next
        // end.
        if (std::exchange(FReopen, false))
            Open();
    }

    // ---- The mouse

    std::optional<int32_t> PaneAt(POINT At) const
    {
        for (int32_t index = 0; const TPaneInfo& pane : FArray.Panes) {
            // Right and Bottom are exclusive, so a point in the gap between two panes belongs to
            // neither.
            if (At.x >= pane.Left && At.x < pane.Right && At.y >= pane.Top && At.y < pane.Bottom)
                return index;
            ++index;
        }
        return std::nullopt;
    }

    template <class TEvent>
    TEvent EventAt(POINT At, int32_t Pane) const
    {
        TEvent event{};
        // Relative to the pane's top-left corner. During a drag the pointer may be outside, and
        // the result is then negative or beyond MaxX: x = 2 gives -2 in pane 0.
        event.X = At.x - FArray.Panes[Pane].Left;
        event.Y = At.y - FArray.Panes[Pane].Top;
        event.Pane = Pane;
        return event;
    }

    void Activate(int32_t Pane)
    {
        for (int32_t pane = 0; pane < PANE_COUNT; ++pane)
            FArray.Panes[pane].Active = pane == Pane;
        Redraw();
    }

    void Press(POINT At)
    {
        // A press beside the panes leaves FDragPane empty, and the library hears nothing of it.
        FDragPane = PaneAt(At);
        if (FDragPane) {
            Activate(*FDragPane);
            // Keeps the moves and the release coming when the pointer leaves the window during the
            // drag.
            SetCapture(FWindow);
            const auto event = EventAt<TAnaMouseDown>(At, *FDragPane);
            Call(ENTRY_POINT(FLibrary, ImageMouseOn), &event);
        }
    }

    void Move(POINT At)
    {
        // A drag stays with the pane where it began, even over the other one; without a drag the
        // pane under the pointer counts.
        if (const std::optional<int32_t> pane = FDragPane ? FDragPane : PaneAt(At)) {
            const auto event = EventAt<TAnaMouseMove>(At, *pane);
            Call(ENTRY_POINT(FLibrary, ImageMouseMove), &event);
        }
    }

    void Wheel(POINT OnScreen, int32_t Delta)
    {
        // PaneAt expects client coordinates, but the wheel message carries screen coordinates.
        ScreenToClient(FWindow, &OnScreen);
        if (const std::optional<int32_t> pane = PaneAt(OnScreen)) {
            TAnaWheel event{};
            event.WheelDelta = Delta;
            event.Pane = *pane;
            Call(ENTRY_POINT(FLibrary, ImageWheel), &event);
        }
    }

    // ---- The keys

    void Key(uint16_t Code)
    {
        switch (Code) {
        case VK_UP:
        case VK_DOWN:
            // Up adds SLICE_COUNT - 1 instead of subtracting 1, which keeps the sum from going
            // negative: from slice 0 it gives 3 % 4 = 3.
            ShowSlicesFrom(FArray.Panes[0].ImageNo + (Code == VK_DOWN ? 1 : SLICE_COUNT - 1));
            // The call comes after the new numbers are in FView and FArray, because the library
            // reads them there.
            Call(ENTRY_POINT(FLibrary, ChangeImage));
            break;
        case 'L':
            UsePreset(FPreset + 1);
            Call(ENTRY_POINT(FLibrary, ChangeLevWin));
            break;
        case 'O': Reopen(); break;
        case 'R': SliceIn(0).Objects.Add(std::make_unique<THostObject>(AK_ROTATION)); break;
        case 'A':
            // The object lives only for this statement and is freed while the library is still
            // loaded. If none was created, nothing is executed.
            if (const std::unique_ptr<TAnaBase> area{ENTRY_POINT(FLibrary, CreateAnaObj)(nullptr, nullptr)})
                area->AnaExecute();
            break;
        // Other keys go to the library, whose messages ask for a repaint if one is needed.
        default: Call(ENTRY_POINT(FLibrary, KeyDown), &Code); return;
        }
        Redraw();
    }

    void Reopen()
    {
        // Closing posts AM_ANALYSIS_END, which would end an analysis opened before it arrives.
        FReopen = FOpen;
        // An open analysis is only closed here; Ended then sees FReopen and opens the next one.
        if (FOpen)
            Call(ENTRY_POINT(FLibrary, CloseAnalysis));
        else
            Open();
    }

    void ShowSlicesFrom(int32_t First)
    {
        // FView and FArray both carry the number and must agree. The panes wrap around: from First
        // = 3 they show slices 3 and 0. First must not be negative.
        for (int32_t pane = 0; pane < PANE_COUNT; ++pane)
            FView.PaneViews[pane].ImageNo = FArray.Panes[pane].ImageNo = (First + pane) % SLICE_COUNT;
        RebuildPanes();
    }

    void UsePreset(size_t Preset)
    {
        // Wraps around, so that stepping on from the last preset returns to the first.
        FPreset = Preset % PRESETS.size();
        for (TSlice& slice : FSlices)
            slice.SetLevelAndWindow(PRESETS[FPreset].first, PRESETS[FPreset].second);
    }

    // ---- Painting

    std::string Describe(int32_t Pane)
    {
        const TImageRec& image = SliceIn(Pane).Record;
        const bool rotated = std::ranges::any_of(SliceIn(Pane).Objects.Items,
                                                 [](const auto& Ana) { return Ana->Kind == AK_ROTATION; });
        char text[160];
        // DispZoom is in thousandths, so 1500 is written as 1.500. Slices are counted from 1 for
        // the reader, and snprintf cuts a text that would exceed the buffer.
        std::snprintf(text, sizeof text, "Slice %d      FOV %d      Zoom %.3f      Centre %.1f, %.1f%s%s",
                      FArray.Panes[Pane].ImageNo + 1, image.DispFov, image.DispZoom / 1000.0,
                      image.DispCenterX, image.DispCenterY, FArray.Panes[Pane].Active ? "      active" : "",
                      rotated ? "      has a rotation object" : "");
        return text;
    }

    void Paint()
    {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(FWindow, &paint);
        SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        const auto write = [&](const RECT& Line, const std::string& Text) {
            // ETO_OPAQUE fills the whole line with the background colour first, which removes a
            // longer text from the previous painting.
            ExtTextOutA(dc, Line.left, Line.top + GAP, ETO_OPAQUE, &Line, Text.data(), Text.size(), nullptr);
        };
        for (int32_t index = 0; index < PANE_COUNT; ++index) {
            const TPaneInfo& pane = FArray.Panes[index];
            // One buffer serves all panes, so each must be copied to the window before the next is
            // composed.
            SliceIn(index).Compose(FScreen.Pixels());
            BitBlt(dc, pane.Left, pane.Top, IMAGE_SIZE, IMAGE_SIZE, FScreen.Dc(), 0, 0, SRCCOPY);
            write({pane.Left, pane.Bottom, pane.Right, pane.Bottom + LINE_HEIGHT}, Describe(index));
        }
        write({GAP, CLIENT_HEIGHT - GAP - LINE_HEIGHT, CLIENT_WIDTH, CLIENT_HEIGHT}, KEYS);
        EndPaint(FWindow, &paint);
    }

    TLibrary FLibrary; // first, so that it is unloaded after the slices have freed its objects
    HWND FWindow;
    // A deque, because emplace_back leaves earlier elements where they are; FImages and the
    // records keep pointers to them.
    std::deque<TSlice> FSlices;
    TImageList FImages;
    std::array<int32_t, SLICE_COUNT> FPositions{};
    TImageMap FMap{};
    TViewInfo FView{};
    // The header lies directly in front of the panes, while Call passes the address of the first
    // pane.
    struct {
        TPaneArrayHeader Header{.RefCount = 1, .Length = PANE_COUNT};
        std::array<TPaneInfo, PANE_COUNT> Panes{};
    } FArray;

    TGdiBitmap FScreen;
    // The pane that holds the mouse, from the press to the release; empty when there is no drag.
    std::optional<int32_t> FDragPane;
    size_t FPreset = 0;
    // Stays true after CloseAnalysis until AM_ANALYSIS_END has been handled, which Reopen relies
    // on.
    bool FOpen = false;
    bool FReopen = false;
};

// Null while the window is being created, when its first messages already arrive; they go to the
// system's default handling.
TViewer* Viewer = nullptr;

LRESULT CALLBACK Procedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    try {
        // Exceptions are caught here because they must not pass through the system code that calls
        // a window procedure.
        if (Viewer && Viewer->Receive(Message, WParam, LParam))
            return 0;
    } catch (const std::exception& error) {
        Viewer->EndDrag(); // or the pointer could not leave its pane to reach the box
        MessageBoxA(Window, error.what(), TITLE, MB_ICONERROR | MB_TOPMOST);
        return 0;
    }
    return DefWindowProcA(Window, Message, WParam, LParam);
}

HWND CreateMainWindow()
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = TITLE;
    RegisterClassA(&windowClass);

    RECT frame{0, 0, CLIENT_WIDTH, CLIENT_HEIGHT};
    // Enlarges the wanted client area by caption and borders. The style must be the one that the
    // window is created with.
    AdjustWindowRect(&frame, STYLE, FALSE);
    return CreateWindowA(TITLE, TITLE, STYLE, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                         nullptr, nullptr, nullptr, nullptr);
}

} // namespace
} // namespace viewer

int WINAPI WinMain(HINSTANCE, HINSTANCE, char*, int)
try {
    using namespace viewer;
    const HWND window = CreateMainWindow();
    TViewer host(window);
    Viewer = &host;
    // The window is created hidden and shown only now, when Viewer can answer its messages.
    ShowWindow(window, SW_SHOW);
    // Opens by way of Procedure, so a failure is shown in a box and the viewer keeps running,
    // whereas an exception from Open here would end the program.
    SendMessageA(window, WM_KEYDOWN, 'O', 0);

    // The library's window needs nothing of this loop but to be dispatched to.
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
} catch (const std::exception& error) {
    // Reached when the host cannot be built, for example because the library does not load.
    MessageBoxA(nullptr, error.what(), viewer::TITLE, MB_ICONERROR);
    return 1;
}

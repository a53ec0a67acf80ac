/*
 * Loads the shipped DLL into a host with real windows, drives it with keyboard, mouse and window
 * messages, and reads the outcome from the controls, the screen and the host's log. TRealWindow
 * starts the analysis in its constructor. Tests that must prepare pixels or the locale before the
 * window exists use TRealHost instead and call Start themselves. A discarded Messages.Take()
 * empties the log, so that the next check sees just what followed it.
 */
#include "dll/RealHost.h"
#include "support/Testing.h"

using namespace zoravel;
using namespace zoravel::test;

namespace {

struct TRealWindow : TRealHost {
    TRealWindow() { Start(); }

    static bool IsChecked(TPoint At) { return SendMessageW(ControlAt(At), BM_GETCHECK, 0, 0); }

    /// As it is on the screen.
    static COLORREF ViewPixel(int X, int Y)
    {
        // Being static, this can also be borrowed by a TRealHost test, which could not construct a
        // TRealWindow without starting too early. X and Y count from the view's own client corner,
        // not the form's.
        const HWND view = ControlAt(REFERENCE_VIEW);
        const HDC dc = GetDC(view);
        const COLORREF color = GetPixel(dc, X, Y);
        ReleaseDC(view, dc);
        return color;
    }
};

} // namespace

TEST_CASE_FIXTURE(TRealWindow, "the window and its controls have their places, texts and styles")
{
    const HWND form = Magnifier();
    RECT client{};
    GetClientRect(form, &client);
    CHECK(TPoint{client.right, client.bottom} == TPoint{248, 487});
    CHECK(TPoint{BoundsIn(nullptr, form).Left, BoundsIn(nullptr, form).Top} == TPoint{700, 30});
    CHECK(TextOf(form) == L"画像拡大");
    CHECK(GetWindow(form, GW_OWNER) == AppWindow);
    CHECK(IsTopMost(form));
    // WS_CAPTION is two bits, so the comparison demands both of them and at the same time rules
    // out a system menu and a sizing border.
    CHECK((GetWindowLongW(form, GWL_STYLE) & (WS_SYSMENU | WS_THICKFRAME | WS_CAPTION)) == WS_CAPTION);

    // The bounds are in the form's client area. The point {45, 430} lies in the group box but left
    // of the radio buttons, which begin at 56, so it finds the box itself. Zeros stand for a
    // control without a font or a text limit.
    const struct {
        TPoint At;
        TRect Bounds;
        const wchar_t *Class, *Text;
        int FontHeight, Limit;
    } controls[] = {{MAG_MODE, {112, 6, 145, 41}, L"ZoravelWindow", L"", 0, 0},
                    {REFERENCE_VIEW, {22, 57, 222, 257}, L"ZoravelWindow", L"", 0, 0},
                    {POS_Y, {95, 307, 145, 328}, L"Edit", L"000", 13, 4},
                    {MAG, {95, 355, 145, 376}, L"Edit", L"1.000", 13, 5},
                    {ORG_MAG, {149, 355, 207, 375}, L"Edit", L"Org.=1.000", 12, 4},
                    {{45, 430}, {40, 384, 209, 441}, L"Button", L"補間モード", 12, 0},
                    {INTERPOLATED, {56, 400, 169, 417}, L"Button", L"補間あり", 12, 0},
                    {RESET, {37, 448, 113, 473}, L"Button", L"ﾘｾｯﾄ", 12, 0},
                    {CLOSE, {129, 449, 207, 474}, L"Button", L"閉じる", 12, 0}};
    for (const auto& expected : controls) {
        CAPTURE(expected.At);
        const HWND control = ControlAt(expected.At);
        CHECK(BoundsIn(form, control) == expected.Bounds);
        CHECK(ClassOf(control) == expected.Class);
        CHECK(TextOf(control) == expected.Text);
        CHECK(SendMessageW(control, EM_GETLIMITTEXT, 0, 0) == expected.Limit);
        LOGFONTW font{};
        // Without a font GetObjectW returns 0 and leaves the structure zeroed, so the height check
        // below still holds for an expected 0. A negative lfHeight is the height of the
        // characters, not of the cell.
        if (GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font))
            CHECK(
                (font.lfCharSet == SHIFTJIS_CHARSET && std::wstring(font.lfFaceName) == L"ＭＳ Ｐゴシック"));
        CHECK(font.lfHeight == -expected.FontHeight);
    }
    CHECK((GetWindowLongW(ControlAt(ORG_MAG), GWL_STYLE) & ES_READONLY) != 0);
}

TEST_CASE_FIXTURE(TRealWindow, "the keyboard works without the host's help")
{
    // The typed A leaves no trace: -12 is written back as -012. Enter applies the 7 but keeps the
    // focus in POS_Y.
    Click(POS_X);
    Retype("-1A2");
    Keys({VK_TAB, '7', VK_RETURN}); // Tab selects the text, so the digit replaces it
    CHECK(Values() == "-012 007 250 1.000");
    CHECK(GetFocus() == ControlAt(POS_Y));

    // The FOV of 99 does not last: leaving the Mag edit with 2 recomputes it to 126.
    Keys({VK_TAB, '9', '9', VK_TAB, '2', VK_TAB}); // also when leaving one edit has just rewritten the next
    CHECK(Values() == "-012 007 126 2.000");
    CHECK(GetFocus() == ControlAt(NOT_INTERPOLATED));
    CHECK(IsChecked(INTERPOLATED));
    Messages.Take();
    Keys({VK_UP, VK_DOWN});
    CHECK((IsChecked(NOT_INTERPOLATED) && !IsChecked(INTERPOLATED)));
    CHECK(Messages.Take() == "");

    // Three steps forward and one back end on the reset button, as Space then brings back the
    // starting values.
    Keys({VK_TAB, VK_TAB, VK_TAB});
    Keys({VK_TAB}, true);
    Keys({VK_SPACE});
    CHECK(Values() == "000 000 250 1.000");
}

TEST_CASE_FIXTURE(TRealWindow, "F1 asks the system for help")
{
    // Wine hands the request to the window of this class, as a header followed by the file's name.
    static std::string request;
    WNDCLASSW helpViewer{};
    helpViewer.lpszClassName = L"MS_WINHELP";
    // A lambda converts to a window procedure only if it captures nothing, so request has to be
    // static.
    helpViewer.lpfnWndProc = [](HWND Self, UINT Message, WPARAM WParam, LPARAM LParam) __stdcall
    {
        if (const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(LParam); Message == WM_COPYDATA)
            request.assign(static_cast<const char*>(copy->lpData), copy->cbData);
        return DefWindowProcW(Self, Message, WParam, LParam);
    };
    RegisterClassW(&helpViewer);
    // Window owns this popup, so the system destroys both together.
    CreateWindowW(L"MS_WINHELP", L"", WS_POPUP, 0, 0, 0, 0, Window, nullptr, nullptr, nullptr);

    Keys({VK_F1});
    CHECK(request.find("Pelvaron") != std::string::npos);
    CHECK(request.at(4) == 26);
}

TEST_CASE_FIXTURE(TRealWindow, "going to the host and back does not leave an edit")
{
    Click(FOV);
    Retype("100");
    // The 100 has been typed but not applied. If going to the host counted as leaving the edit,
    // Mag would become 250 / 100 = 2.500 instead of staying 1.000.
    SetActiveWindow(Window);
    Pump();
    SetActiveWindow(Magnifier());
    Pump();
    CHECK(GetFocus() == ControlAt(FOV));
    CHECK(Values() == "000 000 100 1.000");
}

TEST_CASE_FIXTURE(TRealWindow, "the wheel counts once over any control")
{
    for (const TPoint at : {POS_X, REFERENCE_VIEW, INTERPOLATED, RESET, TPoint{5, 5}}) {
        Messages.Take();
        Point(at);
        Mouse(MOUSEEVENTF_WHEEL, -WHEEL_DELTA);
        // A turn handled both by the control and by the form would log this pair twice.
        CHECK(Messages.Take() == "step4:0 step4:1");
    }
    CHECK(Values() == "000 000 227 1.102"); // by 1.020, 1.040, 1.060 and 1.081
}

TEST_CASE_FIXTURE(TRealHost, "the reference view shows the image and a frame that can be dragged beyond it")
{
    constexpr COLORREF YELLOW = RGB(255, 255, 0), UPPER = RGB(10, 10, 10), LOWER = RGB(20, 20, 20);
    const auto pixel = TRealWindow::ViewPixel;
    // This must come before Start. The samples 160 and 320 show as the grays 10 and 20.
    for (int32_t i = 0; i < IMAGE_PIXELS; ++i)
        Images[0].Pixels[i] = i < IMAGE_PIXELS / 2 ? 160 : 320;
    Start();

    Point({22 + 198, 157});
    CHECK(GetCursor() == LoadCursor(nullptr, IDC_SIZEWE));
    Mouse(MOUSEEVENTF_LEFTDOWN);
    // The view is 200 pixels wide for a field of 250. The pointer is now 160 pixels from its
    // middle, which makes the field 2 * 160 * 250 / 200 = 400 and Mag 250 / 400 = 0.625. At 150
    // the distance is 50, so the frame ends up spanning 50 to 150.
    Point({22 + 260, 157}); // outside the whole window
    CHECK(Values() == "000 000 400 0.625");
    Point({22 + 150, 157});
    Mouse(MOUSEEVENTF_LEFTUP);
    CHECK(GetCapture() == nullptr);

    const auto checkFrame = [&] {
        CHECK(std::array{pixel(48, 70), pixel(49, 70), pixel(50, 70), pixel(51, 70)} ==
              std::array{UPPER, YELLOW, YELLOW, UPPER});
        CHECK(std::array{pixel(70, 147), pixel(70, 148), pixel(70, 149), pixel(70, 150)} ==
              std::array{LOWER, YELLOW, YELLOW, LOWER});
    };
    checkFrame(); // as the drag left it

    // The cover lies over the form's place at 700, 30. Removing it and redrawing at once makes the
    // view paint itself afresh, which must give the same frame as the drag did.
    const HWND cover = CreateWindowExW(WS_EX_TOPMOST, L"Static", L"", WS_POPUP | WS_VISIBLE, 700, 30, 300,
                                       300, nullptr, nullptr, nullptr, nullptr);
    Pump();
    DestroyWindow(cover);
    RedrawWindow(Magnifier(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    checkFrame();

    const uint16_t escape = VK_ESCAPE;
    CALL(KeyDown, &escape);
    CHECK(pixel(50, 70) == RGB(255, 255, 255));
}

TEST_CASE_FIXTURE(TRealWindow, "an emptied Mag edit gives one error box")
{
    Click(MAG);
    Retype("");
    SUBCASE("and the window goes on working")
    {
        Click(CLOSE);
        REQUIRE(IsWindowVisible(Magnifier()));
        CHECK(GetCapture() == nullptr);
        Click(CLOSE);
    }
    SUBCASE("under which the host may close the window")
    {
        // The close arrives while the box is still up, so the code that raised it returns to a
        // window that is already gone.
        DuringBox = [&](HWND) {
            CALL(CloseAnalysis);
            Pump();
        };
        Keys({VK_TAB});
    }
    // Taking the boxes out of the log is needed, as one left there fails the test.
    CHECK(std::exchange(Boxes, {}) == std::vector<std::wstring>{L"画像拡大:  is Not Float"});
    CHECK(Magnifier() == nullptr);
    CHECK(IsWindowEnabled(Window));
}

TEST_CASE_FIXTURE(TRealHost, "the user's decimal separator is written and read")
{
    // Start comes after this, so the window is created under the changed separator. The setting
    // belongs to the user and not to the DLL, hence the last line, which puts the point back for
    // the tests that follow.
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L",");
    Start();
    Click(MAG);
    Retype("1.5");
    Keys({VK_RETURN, VK_TAB});
    CHECK(Values() == "000 000 167 1,500");
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L".");
}

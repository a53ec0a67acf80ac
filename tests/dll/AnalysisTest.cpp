#include "dll/RealHost.h"
#include "support/HostFloats.h"
#include "support/PlainMagnify.h"
#include "support/Testing.h"
#include "viewer/Gdi.h"

using namespace zoravel;
using namespace zoravel::test;

namespace {

TRect Clip()
{
    RECT clip{};
    GetClipCursor(&clip);
    return {clip.left, clip.top, clip.right, clip.bottom};
}

/// What a zone marker makes of an overlay of one colour.
std::vector<uint32_t> MarkedOverlay(uint32_t Background, uint32_t Pictures, uint32_t Lines)
{
    // The magnifying glass, a row each; bit n is column n.
    constexpr uint32_t GLASS[] = {0,       0x1e0,   0x618,   0x9e4,  0xbf4,  0x17fa, 0x17fa,
                                  0x17fa,  0x17fa,  0xbf4,   0x11e4, 0x2a18, 0x45e0, 0x8800,
                                  0x11000, 0x22000, 0x14000, 0x8000, 0,      0};
    std::vector<uint32_t> pixels(IMAGE_PIXELS, Background);
    for (int i = 0; i < 400; ++i)
        if (GLASS[i / 20] >> i % 20 & 1)
            pixels[(236 + i / 20) * 512 + 32 + i % 20] = pixels[(236 + i / 20) * 512 + 460 + i % 20] =
                Pictures;
    for (int y = 17; y <= 492; ++y)
        if ((y - 17) % 51 < 17)
            pixels[y * 512 + 84] = pixels[y * 512 + 428] = Lines;
    return pixels;
}

} // namespace

TEST_CASE_FIXTURE(TRealHost, "a whole analysis, closed by the user, and a second one closed by the host")
{
    const TRect screen = Clip();
    Start();
    CHECK(Messages.Take() == "step1:0 step3:0 step1:1 step3:1 cursor9");

    CHECK(Press(1, 100, 100));
    CHECK(Clip() == TRect{141, 61, 229, 159});
    Move(1, 90, 120);
    CHECK(CALL(ImageMouseOff));
    CHECK(Clip() == screen);
    TAnaWheel wheel = WheelEvent(0, -120);
    CALL(ImageWheel, &wheel);
    CHECK(Values() == "010 020 246 1.020");
    CHECK(Messages.Take() == "step4:0 step4:1 step4:0 step4:1");

    Click(MAG);
    Retype("2");
    Keys({VK_RETURN});
    CHECK(Images[0].Pixels == PlainMagnify(3, 512, Images[0].Source, 266, 236, 2));
    Click(ZONE_MODE);
    Messages.Take();
    Press(0, 50, 100);
    Move(0, 50, 350);
    CALL(ImageMouseOff);
    Pump();
    CHECK(Messages.Take() == "table step4:0 step4:1 cursor26");
    CHECK(Values() == "010 020 100 2.500");

    Show(1, 2);
    CHECK(CALL(ChangeImage) == 0);
    const uint16_t escape = VK_ESCAPE;
    CHECK(CALL(KeyDown, &escape));
    CHECK(Values() == "0 0 0 0");
    CHECK_FALSE(IsWindowEnabled(ControlAt(RESET)));
    Click(CLOSE);
    CHECK(Messages.Take() == "step1:1 step3:1 table table cursor0 end");
    CHECK(Magnifier() == nullptr);

    Start();
    CHECK(Values() == "010 020 100 2.500");
    Press(0, 5, 5);
    Messages.Take();
    CHECK(CALL(CloseAnalysis));
    CHECK(Clip() == screen);
    CHECK(Messages.Take() == ""); // both are posted
    Pump();
    CHECK(Messages.Take() == "cursor0 end");
    CHECK(Header->RefCount == 1);
}

TEST_CASE_FIXTURE(TRealHost, "the rotation question is modal, and nothing of the host's stays above it")
{
    const HWND palette = CreateWindowExW(WS_EX_TOPMOST, L"Static", L"", WS_POPUP | WS_VISIBLE, 0, 300, 50, 50,
                                         Window, nullptr, nullptr, nullptr);
    Images[1].AddHostObject(AK_ROTATION);
    DuringBox = [&](HWND Box) {
        CHECK((GetDlgItem(Box, IDYES) && GetDlgItem(Box, IDNO)));
        CHECK_FALSE(IsWindowEnabled(Window));
        CHECK_FALSE(IsWindowEnabled(palette));
        CHECK_FALSE(IsTopMost(palette));
    };

    Answer = IDNO;
    Start();
    CHECK(Messages.Take() == "end");
    CHECK(Magnifier() == nullptr);
    CHECK(Images[1].Kinds() == "110/0");

    Answer = IDYES;
    CALL(OpenAnalysis, &Info);
    CHECK(Values() == "000 000 250 1.000");
    CHECK(Images[1].Kinds() == "1/7");
    CHECK((IsWindowEnabled(Window) && IsWindowEnabled(palette) && IsTopMost(palette)));
    CHECK(std::exchange(Boxes, {}) ==
          std::vector<std::wstring>(2,
                                    L"画像拡大: 回転との併用は出来ません。\n\r回転の設定をクリアしますか？"));
}

TEST_CASE_FIXTURE(TRealHost, "the host may close the analysis from a timer during the rotation question")
{
    Images[1].AddHostObject(AK_ROTATION);
    Info.AppHandle = CreateAppWindow();
    Answer = IDYES;
    SUBCASE("and the user then says Yes")
    {
        DuringBox = [&](HWND) { CALL(CloseAnalysis); };
    }
    SUBCASE("and destroy the box along with its owner")
    {
        DuringBox = [&](HWND) {
            CALL(CloseAnalysis);
            DestroyWindow(static_cast<HWND>(Info.AppHandle));
        };
    }
    Start();
    CHECK(std::exchange(Boxes, {}).size() == 1);
    CHECK(Messages.Take() == "end");
    CHECK(Magnifier() == nullptr);
    CHECK(Images[1].Kinds() == "110/0");
    DestroyWindow(static_cast<HWND>(Info.AppHandle));
}

TEST_CASE_FIXTURE(TRealHost, "a host at 53-bit precision gets the same pixels, and keeps its precision")
{
    const THostFloats left = RunUnder(DOUBLE_PRECISION, [&] {
        Start();
        Click(MAG);
        Retype(".75");
        Keys({VK_RETURN});
    });
    CHECK(left == DOUBLE_PRECISION);
    CHECK(Images[1].Pixels == PlainMagnify(3, 512, Images[1].Source, 256, 256, 0.75));
}

TEST_CASE_FIXTURE(TRealHost, "zone markers stand out from the host's colours, and leave its canvas as it was")
{
    constexpr uint32_t GREY = 0x404040, GREEN = 0x00ff00, RED = 0xff0000;
    viewer::TGdiBitmap overlay;
    Images[0].Rec.Bitmap = &overlay;
    Start();
    Click(ZONE_MODE);
    REQUIRE(Images[0].Kinds() == "1/7 2/10");

    const HDC dc = overlay.Dc();
    SetTextColor(dc, RGB(1, 2, 3));
    const auto settings = [&] {
        return std::tuple(GetCurrentObject(dc, OBJ_PEN), GetCurrentObject(dc, OBJ_BRUSH), GetTextColor(dc),
                          GetBkColor(dc), GetDCBrushColor(dc));
    };
    const auto before = settings();
    const struct {
        TColor Font, Pen;
        uint32_t Pictures, Lines;
    } cases[] = {
        {0x00ff00, 0, RED, GREEN}, {0x00ff01, 0x00ff00, GREEN, RED}, {0xff00ff00, 0x8000ff00, GREEN, GREEN}};
    for (const auto& [font, pen, pictures, lines] : cases) {
        overlay.Font = font;
        overlay.Pen = pen;
        std::ranges::fill(overlay.Pixels(), GREY);
        CHECK(Images[0].Objects.Item(1)->AnaExecute());
        CHECK(std::ranges::equal(overlay.Pixels(), MarkedOverlay(GREY, pictures, lines)));
        CHECK(settings() == before);
    }
    POINT position{};
    GetCurrentPositionEx(dc, &position);
    CHECK(TPoint{position.x, position.y} == TPoint{428, 493});
}

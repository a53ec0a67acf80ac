/*
 * Checks the reference view: the frame that marks the magnified region, the value texts, the grey
 * picture and the disabling of the inputs. The tests change the analysis object or the session's
 * records directly, trigger RefreshView or an entry point, and then compare what the form holds.
 */
#include "support/Session.h"
#include "support/Testing.h"

using namespace zoravel;
using namespace zoravel::test;

namespace {

std::string DisabledControls()
{
    TLog names;
    for (const auto& control : FormRealMag->Controls())
        if (!PeerOf(*control).Look.Enabled)
            names.Add(std::string(control->Layout.Name));
    return names.Take();
}

} // namespace

TEST_CASE_FIXTURE(TStarted, "a refresh shows the frame and the values")
{
    // The view shows 512 image pixels on 200, so a centre of 256 lands at 100 and the frame
    // reaches 100 / Mag to each side, truncated and cut to 0-199. For {100, 400} at 4, the left
    // edge is 39.06 - 25 = 14. The texts count from the middle with Y upwards: 100 - 256 = -156
    // and 256 - 400 = -144.
    const struct {
        TPoint Center;
        double Mag;
        TRect Frame;
        const char* Values;
    } cases[] = {{{256, 256}, 1, {0, 0, 199, 199}, "000 000 250 1.000"},
                 {{256, 256}, 1.5, {33, 33, 166, 166}, "000 000 167 1.500"},
                 {{256, 256}, 9.99, {89, 89, 110, 110}, "000 000 026 9.990"},
                 {{256, 256}, 0.5, {0, 0, 199, 199}, "000 000 500 0.500"},
                 {{0, 0}, 1, {0, 0, 100, 100}, "-256 256 250 1.000"},
                 {{511, 511}, 2, {149, 149, 199, 199}, "255 -255 126 2.000"},
                 {{100, 400}, 4, {14, 131, 64, 181}, "-156 -144 063 4.000"}};
    for (const auto& [center, mag, frame, values] : cases) {
        Ana().CenterX = center.X;
        Ana().CenterY = center.Y;
        Ana().Mag = mag;
        Form().RefreshView(true);
        CHECK(ReferenceView().Rectangle == frame);
        CHECK(Texts() == std::string(values) + " Org.=250 Org.=1.000");
    }
    // The refresh also writes the field of view to the image's record, here the 063 of the last
    // case.
    CHECK(+Images[0].Rec.DispFov == 63);
}

TEST_CASE_FIXTURE(TSession, "the view is the whole saved image, through the display table of the moment")
{
    for (int32_t i = 0; i < IMAGE_PIXELS; ++i) { // quarters
        constexpr int16_t VALUES[] = {-32768, -4096 + 160, 0, 32767};
        Images[0].Pixels[i] = VALUES[i % 512 / 256 + i / (512 * 256) * 2];
    }
    Images[0].Rec.Lut[0] = 77;
    Start();
    const auto quarters = [&] {
        const std::vector<uint8_t>& gray = ReferenceView().Gray;
        return std::array<int, 4>{gray.at(99 * 200 + 99), gray.at(100), gray.at(100 * 200), gray.at(39999)};
    };
    // A pixel value of 0 reads Lut[4096]; -32768 lies below the table and takes its first entry,
    // 77.
    CHECK(quarters() == std::array{77, 10, 0, 255});

    Images[0].Rec.Lut[4096] = 200;
    Ana().Mag = 2;
    ZoravelProc->Preserves[0].Buffer->fill(0); // would show if the image were reduced again
    CHECK(Call(ChangeLevWin));
    CHECK(quarters() == std::array{77, 10, 200, 255});
    // ChangeLevWin leaves the frame as it was, although the text already follows Mag 2.
    CHECK(ReferenceView().Rectangle == TRect{0, 0, 199, 199});
    CHECK(Form().FovEdit.Text() == "126");
}

TEST_CASE_FIXTURE(TStarted, "with nothing to show the inputs are disabled, until there is again")
{
    // A mark that must survive, since a refresh with nothing to show may not touch the record.
    // Each SUBCASE runs the whole test again on a fresh fixture.
    Images[0].Rec.DispFov = 1;
    SUBCASE("no image")
    {
        Form().FImageRec = nullptr;
    }
    SUBCASE("no magnification object")
    {
        Form().FAnaObj = nullptr;
    }
    SUBCASE("no saved copy")
    {
        ZoravelProc->CurImageNo = 2;
    }
    SUBCASE("no holder for one")
    {
        ZoravelProc->CurImageNo = 3;
    }
    Form().RefreshView(true);
    CHECK(DisabledControls() == "MagModeBot PanModeBot NewModeBot RefImg PxEdit PyEdit FovEdit MagEdit "
                                "ClearBtn NoHokanRB SixteenHokanRB");
    CHECK(Texts() == "0 0 0 0 Org.=250 Org.=1.000");
    CHECK(ReferenceView().Gray.empty());
    CHECK(+Images[0].Rec.DispFov == 1);
    CHECK(Form().PanModeBot.Down());

    Call(StartAnalysis);
    CHECK(DisabledControls() == "");
}

#include "analysis/Zoravel.h"
#include "analysis/AnaDisp.h"
#include "support/PlainMagnify.h"
#include "support/Testing.h"

using namespace zoravel;
using namespace zoravel::test;

namespace {

struct TOneImage : TTestImage {
    TZoravel Ana{&Rec, 1, 7};
};

} // namespace

TEST_CASE_FIXTURE(TOneImage, "the header gets a rounded field of view and a truncated zoom")
{
    const struct {
        int16_t OrgFov;
        double Mag;
        int Fov, Zoom;
    } cases[] = {{250, 1, 250, 1000},
                 {321, 1, 322, 1000},
                 {250, 2, 126, 2000},
                 {250, 1.4999, 167, 1499},
                 {250, 0.98, 256, 980}}; // 979.99999999999998 becomes 980 when it is held as a double
    for (const auto& [orgFov, mag, fov, zoom] : cases) {
        Rec.OrgFov = orgFov;
        Ana.Mag = mag;
        Ana.UpdateGeometry(Rec);
        CHECK(+Rec.DispFov == fov);
        CHECK(+Rec.DispZoom == zoom);
        CHECK(+Rec.DispZoom2 == zoom);
    }
}

TEST_CASE_FIXTURE(TOneImage, "the centre is scaled by the header's kind and turned by its orientation")
{
    Ana.CenterX = 300;
    Ana.CenterY = 200;
    Ana.UpdateGeometry(Rec);
    CHECK(+Rec.DispCenterX == 21.526419F);
    CHECK(+Rec.DispCenterY == 27.397261F);

    Rec.OrgRecFov = 510;
    Rec.Matrix = 256;
    Rec.OrgZoom = 2000; // so a pixel is one unit long
    Ana.UpdateGeometry(Rec);
    CHECK(+Rec.DispCenterX == 44);
    CHECK(+Rec.DispZoom == 2000);

    Rec.OrgKind = 'S';
    Rec.OrgSpacingY = 2; // so the offset is (11, -56)
    Rec.OrgCenterX = 100;
    Rec.OrgCenterY = 200;
    const TPoint turned[] = {{11, 56}, {-56, 11}, {-11, -56}, {56, -11}, {-11, 56},
                             {56, 11}, {11, -56}, {-56, -11}, {11, 56}};
    for (int16_t code = 0; code <= 8; ++code) {
        Rec.Orientation = code;
        Ana.UpdateGeometry(Rec);
        CHECK(+Rec.DispCenterX == 100 + turned[code].X);
        CHECK(+Rec.DispCenterY == 200 + turned[code].Y);
    }
}

TEST_CASE_FIXTURE(TOneImage, "a rejected patient position leaves the centre and the pixels, but not the zoom")
{
    const auto setPosition = [&](const char* Letters) {
        Rec.PosCode1 = Letters[0];
        Rec.PosCode2 = Letters[1];
        Rec.PosCode3 = Letters[2];
    };
    Ana.Mag = 2;
    Ana.CenterX = 300;
    for (const char* rejected : {"HTF", "hBH", "XBH", "HXH", "FHT"}) {
        setPosition(rejected);
        CHECK_THROWS_WITH_AS(Ana.AnaExecute(), "KZV Error HF or HB or XiHvIW", EDataUnCorrect);
    }
    CHECK(+Rec.DispFov == 126);
    CHECK(+Rec.DispZoom2 == 2000);
    CHECK(+Rec.DispCenterX == 0);
    CHECK(Pixels == Source);

    for (const char* accepted : {"HBx", "FFx", "HTH", "FHB"}) {
        setPosition(accepted);
        CHECK_NOTHROW(Ana.UpdateGeometry(Rec));
    }
}

TEST_CASE_FIXTURE(TOneImage, "a header that gives no finite result stays as it was")
{
    Ana.Mag = 2;
    Ana.CenterX = 300;
    const auto raises = [&]<class TError>(const TError&) {
        const TImageRec before = Rec;
        CHECK_THROWS_WITH_AS(Ana.UpdateGeometry(Rec), doctest::Contains("image's header"), TError);
        CHECK(std::memcmp(&Rec, &before, sizeof Rec) == 0);
    };
    Rec.Matrix = 1;
    raises(EZeroDivide(""));
    Rec.OrgKind = 'S';
    Rec.OrgSpacingX = 3e38F;
    raises(EOverflow(""));
    Rec.OrgSpacingX = NAN;
    raises(EInvalidOp(""));
    Rec.OrgZoom = 0;
    raises(EZeroDivide(""));
}

TEST_CASE_FIXTURE(TOneImage, "executing magnifies the display buffer in place, by the chosen interpolation")
{
    Rec.Orientation = -3;
    Ana.CenterX = 20; // near a corner, where most samples are outside and cost little
    Ana.CenterY = 30;
    Ana.Mag = 0.9;
    for (const auto& [interpolation, mode] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 3}}) {
        std::ranges::copy(Source, Pixels.begin());
        Ana.Interpolation = interpolation;
        CHECK(Ana.AnaExecute());
        CHECK(Pixels == PlainMagnify(mode, 512, Source, 20, 30, 0.9));
    }
    CHECK(Ana.Orientation == -3);

    Rec.DispPixels = nullptr;
    Ana.Mag = 2;
    CHECK_FALSE(Ana.AnaExecute());
    CHECK(+Rec.DispZoom == 2000);
}

TEST_CASE_FIXTURE(TOneImage, "the objects answer the host")
{
    CHECK(std::array<int, 3>{Ana.Flag1, Ana.Flag2, Ana.Flag3} == std::array{0, 0, 1});
    CHECK_THROWS_AS(Ana.AnaOp0(), EAbstractError);
    CHECK_THROWS_AS(Ana.AnaOp1(), EAbstractError);
    CHECK_THROWS_AS(Ana.AnaOp2(), EAbstractError);
    CHECK_THROWS_AS(Ana.AnaOp3(), EAbstractError);
    CHECK(Ana.AnaOp4());

    TAnaDisp marker(&Rec);
    CHECK(marker.Flag3 == 0);
    CHECK_FALSE(marker.AnaExecute()); // there is no overlay
}

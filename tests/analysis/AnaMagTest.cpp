/*
 * Checks the area object's arithmetic through the numbers it leaves in its area and in the image
 * header. Begin resets the area and sets field of view and zoom, Execute runs the object and
 * gathers the results for one comparison. The cases build on each other within a test, because the
 * image and the object live as long as the fixture.
 */
#include "analysis/AnaMag.h"
#include "support/Host.h"
#include "support/Testing.h"

using namespace zoravel;
using namespace zoravel::test;

namespace {

struct TArea : TTestImage {
    TAnaMag Object{&Rec, 0, 0};

    /// Ratio, Inv, OffX, OrgX, then the header's field of view and zoom.
    std::array<int, 6> Execute()
    {
        REQUIRE(Object.AnaExecute());
        const TMagArea& area = Object.Area;
        // Both axes must agree, so the returned array carries only the X values.
        CHECK(TPoint{area.OffY, area.OrgY} == TPoint{area.OffX, area.OrgX});
        CHECK(TPoint{area.X200, area.Y200} == TPoint{100, 100});
        return {area.Ratio, area.Inv, area.OffX, area.OrgX, Rec.DispFov, Rec.DispZoom};
    }

    // DispKind and DispSpacingX are left alone, so a test that changes them keeps them for its
    // later cases.
    void Begin(int16_t Fov, int16_t Zoom)
    {
        Object.Area = {};
        Rec.DispFov = Fov;
        Rec.DispZoom = Zoom;
    }
};

} // namespace

TEST_CASE_FIXTURE(TArea, "the area object steps to a zoom of about 1.5, and stays there")
{
    // Inv is 1024000 / Ratio, cut to an integer: 1024000 / 1497 gives 684. The second run starts
    // from the 168 and 1497 just written, so Ratio is 1000 and the offsets are 0.
    CHECK(Execute() == std::array{1497, 684, 84, 84, 168, 1497});
    CHECK(Execute() == std::array{1000, 1024, 0, 0, 168, 1497});
    Begin(100, 2000);
    CHECK(Execute() == std::array{751, 1363, -47, -83, 134, 1503});
    Begin(500, 4000);
    CHECK(Execute() == std::array{375, 2730, -59, -424, 999, 1500});

    Begin(7, 2000);
    Rec.DispKind = 'S';
    // For kind 'S' the field of view comes from the spacing: 512 * 200 / 512 is 200, which a zoom
    // of 2000 halves to 100. The 7 in the header plays no part, and the results equal those of the
    // case with 100 and 2000.
    Rec.DispSpacingX = 200.0F / 512;
    CHECK(Execute() == std::array{751, 1363, -47, -83, 134, 1503});

    Begin(250, -1000); // Inv is an unsigned division
    CHECK(Execute()[1] == 0);
}

TEST_CASE_FIXTURE(TArea, "without an image, or with a zero divisor, it changes nothing")
{
    CHECK_FALSE(TAnaMag(nullptr, 0, 0).AnaExecute());

    const struct {
        char Kind;
        int16_t Fov, Zoom;
        // A value set beforehand that must survive the refused run. In the third case 7 * 100 /
        // 1500 comes to 0, so the small product is what makes the divisor zero.
        int32_t NewFov;
    } cases[] = {{'C', 250, 0, 0}, {'S', 250, 0, 0}, {'C', 7, 100, 0}, {'C', 0, 1000, 168}};
    for (const auto& [kind, fov, zoom, newFov] : cases) {
        Begin(fov, zoom);
        Rec.DispKind = kind;
        Object.Area.NewFov = newFov;
        CHECK_FALSE(Object.AnaExecute());
        CHECK(TPoint{Rec.DispFov, Rec.DispZoom} == TPoint{fov, zoom});
        CHECK(TPoint{Object.Area.W, Object.Area.NewFov} == TPoint{0, newFov});
    }
}

TEST_CASE_FIXTURE(TArea, "its products wrap at 32 bits")
{
    Rec.DispKind = 'S';
    Rec.DispSpacingX = 4194304; // 2^31 * 1000 / -1000, times -1000, leaves no low bits
    Begin(0, -1000);
    CHECK_FALSE(Object.AnaExecute());
    Rec.DispSpacingX = 8192; // 2^22 * 1000 is -100663296 in 32 bits, and a 1500th of it -67108.9
    Begin(0, 1000);
    CHECK(Object.AnaExecute());
    CHECK(TPoint{Object.Area.NewZoom, Object.Area.NewFov} == TPoint{1500, -67108});
}

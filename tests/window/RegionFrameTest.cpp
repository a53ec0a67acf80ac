/*
 * Drives the frame in the reference view with mouse events: hovering picks a zone and its cursor,
 * and a press then starts moving, re-centring or resizing. One view pixel is 512 / 200 = 2.56
 * image pixels, and the resulting centres are truncated to whole pixels.
 */
#include "support/Session.h"
#include "support/Testing.h"

using namespace zoravel;
using namespace zoravel::test;

namespace {

/// The frame is (80, 80)-(120, 120).
struct TFramed : TSession {
    TFramed() : TSession(1, {0})
    {
        Start();
        Ana().Interpolation = INTERP_NONE;
        Adjust({256, 256}, 5);
    }

    void Point(TPoint At) { Form().MouseMove(Form().RefImg, At); }
    void Release(TMouseButton Button = TMouseButton::Left) { Form().MouseUp(Form().RefImg, Button, {}); }

    // The move comes first, as with a real mouse, so that FHoverZone is current at the press.
    void Grab(TPoint At, TMouseButton Button = TMouseButton::Left)
    {
        Point(At);
        Form().MouseDown(Form().RefImg, Button, At);
    }
};

} // namespace

TEST_CASE_FIXTURE(TFramed, "the pointer's zone picks the cursor")
{
    // An edge catches the pointer up to 4 pixels to either side: on the left 76 to 84, but neither
    // 75 nor 85. Zones count row by row from the top-left corner, with 5 inside and 0 outside.
    const struct {
        TPoint At;
        int Zone;
        TCursor Cursor;
    } cases[] = {{{76, 100}, 4, crSizeWE},
                 {{75, 100}, 0, crDefault},
                 {{84, 100}, 4, crSizeWE},
                 {{85, 100}, 5, crHand},
                 {{78, 78}, 1, crSizeNWSE},
                 {{100, 84}, 2, crSizeNS},
                 {{116, 76}, 3, crSizeNESW},
                 {{124, 115}, 6, crSizeWE},
                 {{80, 116}, 7, crSizeNESW},
                 {{115, 124}, 8, crSizeNS},
                 {{122, 124}, 9, crSizeNWSE},
                 {{100, 125}, 0, crDefault},
                 {{INT32_MIN, INT32_MAX}, 0, crDefault}};
    for (const auto& [at, zone, cursor] : cases) {
        Point(at);
        CHECK(static_cast<int>(Form().FHoverZone) == zone);
        CHECK(PeerOf(Form().RefImg).Look.Cursor == cursor);
    }
    CHECK(System.Messages.Take() == "");
    // In a frame this small, each corner is within 4 pixels of the pointer, and the first zone
    // wins.
    CHECK(ZoneAt({98, 98, 102, 102}, {102, 102}) == TZone::TopLeft);
}

TEST_CASE_FIXTURE(TFramed, "a drag inside the frame moves it, ignoring steps outside the view")
{
    Grab({100, 100});
    Point({101, 99});
    CHECK(Center() == TPoint{258, 253});
    CHECK(System.Messages.Take() == "step4:0");
    Point({201, 99});
    CHECK(System.Messages.Take() == "");
    // The step runs from the last accepted pointer and the truncated centre: 258 + 10 * 2.56 gives
    // 283, where counting from the press would give 284.
    Point({111, 99});
    CHECK(Center() == TPoint{283, 253});

    Ana().CenterX = 1;
    Ana().CenterY = 2;
    Point({110, 98});
    // An axis that would leave the image keeps its value: 1 - 2.56 truncates to -1 and is refused,
    // 2 - 2.56 truncates to 0 and is taken.
    CHECK(Center() == TPoint{1, 0});
    CHECK(Ana().Mag == 5);
}

TEST_CASE_FIXTURE(TFramed, "a press outside the frame re-centres it, which shows at the release")
{
    Images[0].Rec.MagActive = 0;
    Grab({200, 10}, TMouseButton::Right);
    // X would be 200 * 2.56 = 512, one past the image, so only Y changes.
    CHECK(Center() == TPoint{256, 25});
    CHECK(System.Messages.Take() == "");
    Release(TMouseButton::Right);
    CHECK(System.Messages.Take() == "step4:0");

    Grab({201, 150});
    CHECK(Center() == TPoint{256, 25});
    Point({199, 100});
    CHECK(Center() == TPoint{509, 256});
}

TEST_CASE_FIXTURE(TFramed, "a dragged edge or corner follows the pointer")
{
    // Mag is 100 over the pointer's distance from the centre, for a corner the larger of the two:
    // {80, 60} gives 100 / 40 = 2.5. At or beyond the centre Mag stays as it is.
    const struct {
        TPoint From, To;
        double Mag;
    } cases[] = {{{120, 100}, {150, 0}, 2},           {{120, 100}, {100, 0}, 5},
                 {{80, 80}, {80, 60}, 2.5},           {{100, 120}, {0, 125}, 4},
                 {{80, 120}, {50, 110}, 2},           {{120, 80}, {90, 110}, 5},
                 {{120, 100}, {400, 0}, 250 / 499.5}, {{80, 100}, {INT32_MIN, 0}, 250 / 499.5}};
    for (const auto& [from, to, mag] : cases) {
        Adjust({256, 256}, 5);
        Grab(from);
        Point(to);
        Release();
        CHECK(Ana().Mag == mag);
        CHECK(Center() == TPoint{256, 256});
    }
}

TEST_CASE_FIXTURE(TFramed, "releasing another button turns the drag into re-centring")
{
    Grab({120, 100});
    Release(TMouseButton::Middle);
    // The left button still counts as held, so the move re-centres at 50 * 2.56 = 128.
    Point({50, 50});
    CHECK(Center() == TPoint{128, 128});
}

/*
 * Checks what the window's buttons and wheel do to the analysis objects, the host's image records
 * and the messages sent. Each case acts on the form or through an entry point, then compares the
 * log as one string, so the order of messages counts as well as their number. Settings are often
 * read from image 1 to show that a change reached more than the active pane.
 */
#include "support/Session.h"
#include "support/Testing.h"

using namespace zoravel;
using namespace zoravel::test;

TEST_CASE_FIXTURE(TStarted, "the mode buttons set the mode, tell the host and manage the markers")
{
    const struct {
        TSpeedButton& Button;
        // Two buttons share MM_PAN, so the mode alone does not tell them apart; the 2/10 marker
        // does.
        TMouseMode Mode;
        const char *Messages, *Objects;
    } clicks[] = {{Form().MagModeBot, MM_MAG, "cursor26 table", "1/7"},
                  {Form().MagModeBot, MM_MAG, "cursor26 table", "1/7"},
                  {Form().NewModeBot, MM_PAN, "cursor9 table", "1/7 2/10"},
                  {Form().PanModeBot, MM_PAN, "cursor9 table", "1/7"}};
    for (const auto& [button, mode, messages, objects] : clicks) {
        Click(button);
        CHECK(button.Down());
        CHECK(Form().MagModeBot.Down() + Form().PanModeBot.Down() + Form().NewModeBot.Down() == 1);
        CHECK(Form().FMouseMode == mode);
        CHECK(System.Messages.Take() == messages);
        CHECK(Images[0].Kinds() == objects);
    }

    // Without an image there is no list to put a marker in, so the cursor message comes alone.
    Form().FImageRec = nullptr;
    Click(Form().NewModeBot);
    CHECK(System.Messages.Take() == "cursor9");
}

TEST_CASE_FIXTURE(TStarted, "a press of any button on a radio button sets the interpolation")
{
    Form().MouseDown(Form().NoHokanRB, TMouseButton::Right, {});
    CHECK(Ana(1).Interpolation == INTERP_NONE);
    CHECK(System.Messages.Take() == "step4:0 step4:1");

    Form().Click(Form().RadioGroup1);
    CHECK(System.Messages.Take() == "");
    // Called directly, the handler sets the interpolation but leaves the check mark where it was.
    Form().FourHokanRBMouseDown();
    CHECK(Ana(1).Interpolation == INTERP_FOUR);
    CHECK(Form().NoHokanRB.Checked());

    Click(Form().SixteenHokanRB);
    CHECK(Ana(1).Interpolation == INTERP_SIXTEEN);
}

TEST_CASE_FIXTURE(TStarted, "reset makes the image follow, and goes through each image's limits")
{
    Ana().Interpolation = INTERP_NONE;
    Adjust({10, 20}, 3);
    Images[0].Rec.MagActive = 0;
    Images[1].Rec.OrgFov = 500;
    Form().Click(Form().ClearBtn);
    CHECK(Images[0].Rec.MagActive == 1);
    CHECK(Texts().starts_with("000 000 250 1.000"));
    CHECK(Form().SixteenHokanRB.Checked());
    // The lower limit is the field of view over 499.5. For 500 that is about 1.001, so a reset to
    // 1 is raised to it.
    CHECK(Ana(1).Mag == 500 / 499.5);
}

TEST_CASE("the wheel steps by two per cent, cut to thousandths, in the window as over a pane")
{
    TSession host(1, {0});
    host.Images[0].Rec.DispPixels = nullptr; // nothing to render
    host.Start();
    // The expected values fit a factor that is itself cut to thousandths: a delta of 11 gives 20 *
    // 11 / 120, cut to 1, and 0.98 * 0.999 = 0.97902 is cut to 0.979. A delta of 5 gives no step,
    // yet 1.2345 is still cut. The extreme deltas end at the limits, and the lower one is not cut.
    const struct {
        double From;
        int32_t Delta;
        double To;
    } cases[] = {
        {1, 120, 0.98},       {0.98, -120, 0.999},        {1, 60, 0.99},      {1, -13, 1.002},
        {0.98, 11, 0.979},    {1.5, 120, 1.47},           {1.2345, 5, 1.234}, {0.5, 120, 250 / 499.5},
        {9, INT32_MIN, 9.99}, {9, INT32_MAX, 250 / 499.5}};
    for (const auto& [from, delta, to] : cases) {
        host.Ana().Mag = from;
        host.Form().MouseWheel(delta);
        CHECK(host.Ana().Mag == to);

        host.Ana().Mag = from;
        TAnaWheel event = WheelEvent(0, delta);
        CHECK(host.Call(ImageWheel, &event));
        // The event starts out filled with a pattern, so a 1 here must have been written by the
        // call.
        CHECK(event.Handled == 1);
        CHECK(host.Ana().Mag == to);
    }
}

TEST_CASE_FIXTURE(TStarted, "the window's wheel needs MagActive, but no image on show")
{
    Images[0].Rec.MagActive = 0;
    // With no current object, the window's wheel has to work from the image records, and must not
    // set CurAna on the way.
    ZoravelProc->CurAna = nullptr;
    Form().MouseWheel(120);
    CHECK(Ana().Mag == 1);
    CHECK(ZoravelProc->CurAna == nullptr);

    Images[0].Rec.MagActive = 1;
    Key(KEY_ESCAPE);
    Form().MouseWheel(120);
    CHECK(Ana(1).Mag == 0.98);
    CHECK_FALSE(Form().MagEdit.Enabled());
}

TEST_CASE_FIXTURE(TStarted, "Multi makes every image follow")
{
    Images[1].Rec.MagActive = 0;
    Form().multiRadioBtnClick();
    CHECK(System.Messages.Take() == "step4:0 step4:1");
    Form().singleRadioBtnClick();
    Form().ApplyAndRefresh();
    // This covers both calls above: together they redraw pane 0 once and leave pane 1 alone.
    CHECK(System.Messages.Take() == "step4:0");
}

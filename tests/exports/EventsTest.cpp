/*
 * Feeds pointer, wheel and key events to the entry points in process and checks the magnification,
 * the centre, the pointer's clip and the messages that reach the host. A press begins a drag,
 * moves continue it and ImageMouseOff ends it. TStarted begins with a running analysis, whereas
 * TSession leaves it to the test to call Start. The fake System can be told to run out of memory
 * or to refuse a clip.
 */
#include "support/Session.h"
#include "support/Testing.h"

using namespace zoravel;
using namespace zoravel::test;

TEST_CASE("a left press on an image makes its pane current and confines the pointer")
{
    TSession host(3, {0, 1, NO_IMAGE, 2});
    std::ranges::fill(host.Images[1].Pixels, 160);
    host.Start();
    // Pane 3 still shows image 2, but without an analysis object the press there is refused, like
    // the right button on pane 1 and the empty pane 2.
    host.Images[2].Objects.Items.clear();
    auto right = PointerEvent<TAnaMouseDown>(1, 5, 5);
    right.Button = 1;
    CHECK_FALSE(host.Call(ImageMouseOn, &right));
    CHECK_FALSE(host.Press(2, 5, 5));
    CHECK_FALSE(host.Press(3, 5, 5));
    CHECK_FALSE(ZoravelProc->Dragging);
    CHECK(ZoravelProc->CurPane == 0);

    host.Ana(1).Interpolation = INTERP_NONE;
    host.Ana(1).Mag = 5;
    host.Key(KEY_ESCAPE);
    System.Messages.Take();
    CHECK(host.Press(1, 5, 5));
    CHECK(host.Form().MagEdit.Enabled());
    CHECK(host.Form().FImageRec == &host.Images[1].Rec);
    CHECK(host.Form().NoHokanRB.Checked());
    CHECK(host.ReferenceView().Gray == std::vector<uint8_t>(200 * 200, 10));
    // At Mag 5 the frame is 200 / 5 = 40 wide around the middle, so it runs from 80 to 120.
    CHECK(host.ReferenceView().Rectangle == TRect{80, 80, 120, 120});
    CHECK(System.Clip == TRect{141, 61, 229, 159});
    System.Clip = {1, 2, 3, 4}; // over an image, the release frees any clip
    CHECK(host.Call(ImageMouseOff));
    CHECK(System.Clip == SCREEN);
    host.Move(1, 50, 50);
    CHECK(System.Messages.Take() == "");
}

TEST_CASE_FIXTURE(TStarted, "a drag in magnify mode changes the magnification by thousandths of itself")
{
    Click(Form().MagModeBot);
    // Ten pixels down add ten thousandths: 1 * 1.010. The extreme distance must not overflow and
    // stops at the smallest magnification, 250 / 499.5.
    for (const auto& [y, mag] : {std::pair{110, 1.01}, {90, 0.99}, {INT32_MIN, 250 / 499.5}}) {
        Ana().Mag = 1;
        Press(0, 0, 100);
        CHECK(Move(0, 50, y));
        CHECK(Ana(1).Mag == mag);
    }
    CHECK(Center() == TPoint{256, 256});
}

TEST_CASE_FIXTURE(TStarted,
                  "a drag in pan mode moves the centre against the pointer, within the pane's limits")
{
    // The distance is divided by Mag, and halves go to the even neighbour: 3 / 2 gives 254.5 and
    // then 254, while 1 / 2 gives 255.5 and then 256. The upper limit wins over the lower one of
    // 0, so a MaxX of -20 yields -20.
    const struct {
        int32_t Center;
        double Mag;
        int32_t To, Max, Moved;
    } cases[] = {{256, 2, 110, 511, 251},    {256, 2, 103, 511, 254}, {256, 2, 101, 511, 256},
                 {5, 1, 120, 511, 0},        {500, 1, 80, 511, 511},  {5, 1, 120, -20, -20},
                 {5, 1, INT32_MIN, 300, 300}};
    Ana().Interpolation = INTERP_NONE;
    for (const auto& [center, mag, to, max, moved] : cases) {
        Ana().CenterX = Ana().CenterY = center;
        Ana().Mag = mag;
        Panes[0].MaxX = max;
        Press(0, 100, 100);
        Move(0, to, 100);
        CHECK(Center(1) == TPoint{moved, center});
    }
    // The centre's Y starts at 5, goes to 15 and would reach 25, but stops at 20. X stays, since
    // the pointer no longer moves sideways.
    Panes[0].MaxY = 20;
    Move(0, INT32_MIN, 90);
    Move(0, INT32_MIN, 80);
    CHECK(Center(1) == TPoint{300, 20});
}

TEST_CASE_FIXTURE(TStarted, "each step of a drag goes on from the last, on the image under the pointer")
{
    // Image 1 takes no part while the pointer is over pane 0. It therefore starts from 256 when
    // the pointer arrives, and 256 + 10 is cut to its pane's limit of 260.
    Images[1].Rec.MagActive = 0;
    Panes[1].MaxX = 260;
    Press(0, 100, 100);
    Move(0, 110, 95);
    Move(0, 120, 90);
    CHECK(Center() == TPoint{236, 266});
    Move(1, 110, 90);
    CHECK(Center(1) == TPoint{260, 256});

    Form().FMouseMode = MM_MAG;
    // Both steps are 500 pixels, and the second multiplies the result of the first: 1.5 * 1.5 =
    // 2.25.
    Move(1, 110, 590);
    Move(1, 110, 1090);
    CHECK(Ana(1).Mag == 2.25);
    Move(1, 110, 9000);
    CHECK(Ana(1).Mag == 9.99);
}

TEST_CASE_FIXTURE(TSession, "the window comes to life when a change of images saves its own")
{
    // Start cannot save the images now, so the window stays disabled until ChangeImage tries
    // again.
    System.OutOfMemory = true;
    Start();
    CHECK_FALSE(Form().MagEdit.Enabled());
    System.OutOfMemory = false;
    Call(ChangeImage);
    CHECK(Form().MagEdit.Enabled());
}

TEST_CASE_FIXTURE(TStarted, "a drag skips empty panes, and goes on after Escape")
{
    Press(0, 100, 100);
    Show(1, NO_IMAGE);
    CHECK(Move(1, 150, 100));
    CHECK_FALSE(Key(KEY_ENTER));
    CHECK(System.Messages.Take() == "");

    CHECK(Key(KEY_ESCAPE));
    Move(0, 110, 100);
    // The step is counted from the press at 100, giving 256 - 10. Had the empty pane's move to 150
    // been remembered, the centre would be 296.
    CHECK(Center() == TPoint{246, 256});
    CHECK(System.Messages.Take() == "table step4:0");
    CHECK_FALSE(Form().MagEdit.Enabled());
}

TEST_CASE_FIXTURE(TStarted, "in zone mode the pointer's place picks the mode")
{
    Click(Form().NewModeBot);
    System.Messages.Take();
    Panes[0].Active = 2;
    Move(0, 450, 0);
    CHECK(Form().FMouseMode == MM_MAG);
    Move(1, 450, 0); // not active
    CHECK(Form().FMouseMode == MM_PAN);
    CHECK(System.Messages.Take() == "cursor26");

    Key(KEY_ESCAPE);
    CHECK(Images[0].Kinds() == "1/7");
    // A press whose clip is refused still returns true, but the marker 2/10 and its cursor come
    // with the next press that gets its clip.
    System.RefusesClip = true;
    CHECK(Press(0, 50, 0));
    CHECK(System.Messages.Take() == "table");
    System.RefusesClip = false;
    Press(0, 50, 0);
    CHECK(System.Messages.Take() == "table cursor26");
    CHECK(Images[0].Kinds() == "1/7 2/10");
}

TEST_CASE_FIXTURE(TStarted, "when a pane is emptied during a drag, the release frees our clip and no other")
{
    constexpr TRect HOSTS_OWN{1, 2, 3, 4};
    Press(0, 5, 5);
    Show(0, NO_IMAGE);
    Move(1, 50, 50);
    CHECK(System.Messages.Take() == "");
    SUBCASE("ours")
    {
        CHECK_FALSE(Call(ImageMouseOff));
        CHECK(System.Clip == SCREEN);
    }
    // In the first pass our clip is already freed, in the second it is replaced before any
    // release. Either way the host's own clip must survive.
    System.Clip = HOSTS_OWN;
    CHECK_FALSE(Call(ImageMouseOff));
    CHECK_FALSE(ZoravelProc->Dragging);
    SUBCASE("the host's")
    {
        Call(CloseAnalysis);
    }
    CHECK(System.Clip == HOSTS_OWN);
}

TEST_CASE_FIXTURE(TStarted, "a wheel turn that is not applied is not reported as handled")
{
    TAnaWheel event = WheelEvent(1, 120);
    SUBCASE("no MagActive")
    {
        Images[1].Rec.MagActive = 0;
    }
    SUBCASE("an empty pane")
    {
        Show(1, NO_IMAGE);
    }
    CHECK(Call(ImageWheel, &event));
    CHECK(event.Handled == 0);
    CHECK(Ana(1).Mag == 1);

    event = WheelEvent(0, 120);
    // This position code makes the call throw, and Handled must still be 0 by then.
    Images[0].Rec.PosCode2 = 'X';
    CHECK_THROWS_AS(Call(ImageWheel, &event), EDataUnCorrect);
    CHECK(event.Handled == 0);
    CHECK(System.Messages.Take() == "");
}

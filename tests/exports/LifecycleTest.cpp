/*
 * Takes the library through opening, starting and closing, and checks what is left in the two
 * singletons, the reference count, the images' object lists and the host's log. OpenAnalysis
 * creates the window, StartAnalysis gives it an image, and CloseAnalysis or the window's own
 * button takes everything down. Rotation objects make OpenAnalysis ask a question first, and the
 * host may call back in while that is on the screen.
 */
#include "platform/Application.h"
#include "support/Session.h"
#include "support/Testing.h"

using namespace zoravel;
using namespace zoravel::test;

constexpr const char* QUESTION = "[回転との併用は出来ません。\n\r回転の設定をクリアしますか？]";

TEST_CASE_FIXTURE(TSession, "opening shows the window without an image, and starting gives it one")
{
    View.FormLeft = 5000;
    View.FormTop = 900;
    Panes[0].Active = 2;
    Panes[1].Active = 1;
    CHECK(Call(OpenAnalysis, &Info));
    CHECK(System.Boxes.Take() == "");
    CHECK(PeerOf(Form()).Visible);
    // The left edge is taken as given, even at 5000, while the top is moved up from 900.
    CHECK(PeerOf(Form()).Position == TPoint{5000, 494});
    CHECK(Texts() == "Org.=000 Org.=1.500");
    CHECK(Form().FImageRec == nullptr);
    CHECK(Form().FAnaObj == &Ana(2));
    CHECK(Header->RefCount == 2);
    CHECK(Application.Handle == &Info);

    System.Messages.Take();
    Ana(1).Mag = 2;
    CHECK(Call(StartAnalysis));
    // Pane 1 is chosen because its Active is 1. Pane 0 comes first, but has 2.
    CHECK(Form().FImageRec == &Images[1].Rec);
    // The Mag of 2 set on image 1 also reaches the record of image 0, in thousandths.
    CHECK(+Images[0].Rec.DispZoom == 2000);
    CHECK(System.Messages.Take() == "");

    const TFormRealMag* window = FormRealMag;
    CHECK(Call(OpenAnalysis, &Info));
    CHECK(FormRealMag == window);
    CHECK(ZoravelProc->CurPane == 1);
}

TEST_CASE_FIXTURE(TStarted, "either side closes to the same state, and the settings come back")
{
    Adjust({100, 200}, 2);
    Click(Form().NewModeBot);
    // The press in zone mode leaves a marker, a cursor and a clip behind, all of which the close
    // has to undo.
    Press(0, 200, 200);
    System.Messages.Take();
    SUBCASE("the user")
    {
        Form().Click(Form().CloseBtn);
    }
    SUBCASE("the host")
    {
        CHECK(Call(CloseAnalysis));
    }
    CHECK(System.Messages.Take() == "cursor0 end");
    CHECK(FormRealMag == nullptr);
    CHECK(ZoravelProc.get() == nullptr);
    CHECK(Application.Handle == nullptr);
    CHECK(Header->RefCount == 1);
    CHECK(System.Clip == SCREEN);

    CHECK(Call(CloseAnalysis));
    TAnaWheel wheel = WheelEvent(0, 120);
    // One true result would end the chain and fail the check, so this demands false from all of
    // these calls once the library is closed.
    CHECK_FALSE((Call(StartAnalysis) || Press(0, 1, 1) || Move(0, 1, 1) || Call(ImageMouseOff) ||
                 Call(ImageWheel, &wheel) || Key(KEY_ESCAPE) || Call(ChangeImage) || Call(ChangeLevWin)));
    CHECK(CreateAnaObj(nullptr, nullptr) == nullptr);
    CHECK(System.Messages.Take() == "");

    Info.AnaKind = 3;
    Start();
    CHECK(Ana().KindCopy == 3);
    CHECK(Images[0].Kinds() == "1/7");
    // The centre {100, 200} reads as 100 - 256 = -156 and 256 - 200 = 56, so the shown Y grows
    // upwards.
    CHECK(Texts().starts_with("-156 056 126 2.000"));
}

TEST_CASE_FIXTURE(TSession, "rotation objects raise one question")
{
    for (const int32_t imageNo : {0, 2, 2})
        Images[imageNo].AddHostObject(AK_ROTATION);
    Images[2].AddHostObject(50);
    Panes[0].Active = 0;
    Panes[1].Active = 2;

    SUBCASE("refused")
    {
        System.Answer = TAnswer::No;
    }
    SUBCASE("left unanswered")
    {
        // Cancel must act like No: the objects stay and the host is told of the end.
        System.Answer = TAnswer::Cancel;
    }
    CHECK(Call(OpenAnalysis, &Info));
    CHECK(System.Boxes.Take() == QUESTION);
    CHECK(System.Messages.Take() == "end");
    CHECK(Images[2].Kinds() == "110/0 110/0 50/0");
    CHECK(ZoravelProc.get() == nullptr);

    System.Answer = TAnswer::Yes;
    System.DuringBox = [&] {
        CHECK(Call(OpenAnalysis)); // which reads no argument now
        CHECK(FormRealMag == nullptr);
    };
    CHECK(Call(OpenAnalysis, &Info));
    CHECK(System.Boxes.Take() == QUESTION);
    CHECK(Images[0].Kinds() == "1/7");
    // Yes removes both rotation objects but keeps the host's own 50, and the new object goes
    // behind it.
    CHECK(Images[2].Kinds() == "50/0 1/7");
    CHECK(ZoravelProc->CurPane == 1);
    CHECK(Texts().starts_with("000 000 250 1.000"));
}

TEST_CASE_FIXTURE(TSession, "a close during the rotation question makes its answer No")
{
    Images[0].AddHostObject(AK_ROTATION);
    System.DuringBox = [&] {
        CHECK(Call(CloseAnalysis));
        CHECK(Call(CloseAnalysis));
        CHECK(Call(OpenAnalysis, &Info)); // which does not take the close back
        // The end is not reported from within the box. It follows once, after the question
        // returns, although there were two closes.
        CHECK(System.Messages.Take() == "");
        Info = Patterned<TAnaOpenInfo>(); // the host is free to reuse it
    };
    CHECK(Call(OpenAnalysis, &Info));
    CHECK(System.Boxes.Take() == QUESTION);
    CHECK(System.Messages.Take() == "end");
    CHECK(Images[0].Kinds() == "110/0");
    CHECK(ZoravelProc.get() == nullptr);
}

TEST_CASE_FIXTURE(TSession, "an exception leaves the library half-open, which both calls recover from")
{
    // The position makes opening throw after the reference has been taken, which is why the count
    // is 2. Closing gives it back without an end message, and opening again must not take another.
    Positions[2] = 3;
    CHECK_THROWS_AS(Call(OpenAnalysis, &Info), EListError);
    CHECK(Header->RefCount == 2);
    CHECK_FALSE(Call(StartAnalysis));
    CHECK_FALSE(Press(0, 1, 1));
    System.Messages.Take();

    SUBCASE("closing")
    {
        Call(CloseAnalysis);
        CHECK(Header->RefCount == 1);
        CHECK(System.Messages.Take() == "");
    }
    SUBCASE("opening")
    {
        Positions[2] = 0;
        Start();
        CHECK(Header->RefCount == 2);
        CHECK(Form().MagEdit.Enabled());
    }
}

TEST_CASE("an analysis with nothing to show starts disabled")
{
    // The third case does show an image, but its kind of 4 keeps the window disabled. It is also
    // the one where a release finds an image in pane 0 and returns true.
    const struct {
        int32_t Images;
        std::vector<int32_t> Shown;
        int32_t Kind;
    } cases[] = {{0, {}, 1}, {1, {NO_IMAGE, 0}, 1}, {1, {0}, 4}};
    for (const auto& [images, shown, kind] : cases) {
        TSession host(images, shown);
        host.Info.AnaKind = kind;
        host.Start();
        CHECK_FALSE(host.Form().MagEdit.Enabled());
        CHECK(host.Call(ImageMouseOff) == (kind == 4));
    }
}

TEST_CASE_FIXTURE(TStarted, "an area object is for the image that the window shows")
{
    // The caller owns the new object, hence the unique_ptr. Its Image follows the window, so it is
    // null after Escape.
    const std::unique_ptr<TAnaBase> area(CreateAnaObj(nullptr, nullptr));
    CHECK(std::array<int, 3>{area->Kind, area->SubKind, area->Flag3} == std::array{0, 0, 1});
    CHECK(area->Image == &Images[0].Rec);
    Key(KEY_ESCAPE);
    CHECK(std::unique_ptr<TAnaBase>(CreateAnaObj(nullptr, nullptr))->Image == nullptr);
}

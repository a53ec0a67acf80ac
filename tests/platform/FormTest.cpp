/*
 * Drives the form by keys, clicks and focus changes on the in-memory backend, and checks where the
 * focus goes, when an edit's text is taken over and when a closed form is freed. The fixtures
 * start the analysis before each case. The checks then read the form, the analysis object and the
 * logs in the shared System. Taking a log empties it, so a check sees only what came since the
 * last take.
 */
#include "support/Session.h"
#include "support/Testing.h"

using namespace zoravel;
using namespace zoravel::test;

namespace {

struct TKeyboard : TStarted {
    std::string Hit(uint16_t Code, bool Shift = false)
    {
        // ActiveControl is asked again after the key, so the name returned is that of the control
        // the key led to.
        Form().KeyDown(Form().ActiveControl(), Code, Shift);
        return std::string(Form().ActiveControl()->Layout.Name);
    }
};

} // namespace

TEST_CASE_FIXTURE(TKeyboard, "Tab goes round the controls that are enabled and can be edited")
{
    for (const char* next :
         {"PyEdit", "FovEdit", "MagEdit", "NoHokanRB", "SixteenHokanRB", "ClearBtn", "CloseBtn", "PxEdit"})
        CHECK(Hit(KEY_TAB) == next);
    CHECK_FALSE(Form().KeyPress(Form().PxEdit, u'\t'));
    CHECK(System.Beeps == 0);
    CHECK(Hit(KEY_TAB, true) == "CloseBtn");

    Click(Form().OrgFovEdit);
    // Going back from CloseBtn would give ClearBtn, so MagEdit shows that the click did focus
    // OrgFovEdit, which Tab passes over.
    CHECK(Hit(KEY_TAB, true) == "MagEdit");
    Key(KEY_ESCAPE);
    CHECK(Hit(KEY_TAB) == "CloseBtn");
    CHECK(Hit(KEY_TAB) == "CloseBtn");

    Hit(KEY_F1);
    CHECK(System.Help.Take() == "Pelvaron:26");
    Form().KeyDown(&Form().CloseBtn, KEY_ENTER, false);
    CHECK(FormRealMag == nullptr);
}

TEST_CASE_FIXTURE(TKeyboard, "the arrow keys move the check mark and not the interpolation")
{
    Click(Form().SixteenHokanRB);
    CHECK(Hit(KEY_DOWN) == "NoHokanRB");
    CHECK(Form().NoHokanRB.Checked());
    CHECK_FALSE(Form().SixteenHokanRB.Checked());
    CHECK(Ana().Interpolation == INTERP_SIXTEEN);
    // The object still holds sixteen, and this call brings the check mark back in line with it.
    Call(ChangeLevWin);
    CHECK(Form().SixteenHokanRB.Checked());
}

TEST_CASE_FIXTURE(TStarted, "an edit is left only when another control takes the focus")
{
    Form().PxEdit.SetText("10");
    Form().Focused(Form().PxEdit); // coming back from the host, or from a box
    Click(Form().PanModeBot);
    CHECK(Ana().CenterX == 256);

    // doctest runs the case from the top for each subcase, so each starts with the 10 not yet
    // applied. Once applied, it gives 256 + 10 = 266.
    SUBCASE("to another control")
    {
        Form().Focused(Form().ClearBtn);
        CHECK(Ana().CenterX == 266);
    }
    SUBCASE("not by being disabled")
    {
        Key(KEY_ESCAPE);
        Call(StartAnalysis);
        Form().PxEdit.SetText("10");
        Form().Focused(Form().ClearBtn);
        CHECK(Ana().CenterX == 256);
    }
    SUBCASE("not by closing")
    {
        Call(CloseAnalysis);
        CHECK(Ana().CenterX == 256);
    }
}

TEST_CASE_FIXTURE(TStarted, "leaving an emptied Mag edit gives one box, and the window still closes")
{
    Click(Form().MagEdit);
    Form().MagEdit.SetText("");
    // Giving the focus back while the box is up must not bring up a second box.
    System.DuringBox = [] { Form().Focused(*Form().ActiveControl()); };
    Click(Form().CloseBtn);
    CHECK(System.Boxes.Take() == "error[ is Not Float]");
    REQUIRE(FormRealMag);

    Click(Form().CloseBtn);
    CHECK(System.Boxes.Take() == "");
    CHECK(FormRealMag == nullptr);
}

TEST_CASE_FIXTURE(TStarted, "a form closed under its error box outlives the handler, and runs no other")
{
    // Kept as a reference because FormRealMag no longer leads to the form once it is closed.
    TFormRealMag& form = Form();
    System.DuringBox = [&] {
        Call(CloseAnalysis);
        // Forces a release while the handler that raised the box is still on the stack.
        System.ReleasePosted = true;
        System.Pump();
        CHECK(System.LiveForms == 1);
    };
    Enter(form.MagEdit, "x");
    CHECK(System.Messages.Take() == "cursor0 end");

    Click(form.MagModeBot);
    Click(form.CloseBtn);
    form.MouseWheel(120);
    CHECK(System.Messages.Take() == "");
    CHECK(System.Boxes.Take() == "error[x is Not Float]");
    // Pump has cleared ReleasePosted, so this call does nothing unless a release was posted again
    // after the box.
    System.Pump();
    CHECK(System.LiveForms == 0);
}

TEST_CASE_FIXTURE(TStarted, "a speed button is clicked only by a left press and release on it")
{
    TSpeedButton& button = Form().MagModeBot;
    Form().MouseUp(button, TMouseButton::Left, {5, 5});
    Form().MouseDown(button, TMouseButton::Right, {5, 5});
    Form().MouseUp(button, TMouseButton::Right, {5, 5});
    Form().MouseDown(button, TMouseButton::Left, {5, 5});
    // The press was on the button but the release at x = 33 is outside it.
    Form().MouseUp(button, TMouseButton::Left, {33, 5});
    CHECK_FALSE(button.Down());
    CHECK(System.Messages.Take() == "");
}

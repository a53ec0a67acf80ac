/*
 * Types into the form's edits and checks which keys pass, which values are taken, and what the
 * edits show afterwards. A refused value leaves the analysis object alone, and the edit returns to
 * the value in force, so within a table of cases the result of one row is the starting point of
 * the next.
 */
#include "support/Session.h"
#include "support/Testing.h"

using namespace zoravel;
using namespace zoravel::test;

TEST_CASE_FIXTURE(TStarted, "each edit lets its own keys through, and beeps at the others")
{
    // Virtual key codes, each with the initials of the edits that let it through: digits,
    // backspace and Escape pass in all three, signs only in PyEdit, the decimal point only in
    // MagEdit. The character is the same '#' each time, so the decision rests on the code alone.
    const std::pair<uint16_t, const char*> cases[] = {
        {0x30, "PFM"}, {0x39, "PFM"}, {0x60, "PFM"}, {0x69, "PFM"}, {0x08, "PFM"}, {0x1b, "PFM"},
        {0x6b, "P"},   {0x6d, "P"},   {0xbb, "P"},   {0xbd, "P"},   {0x6e, "M"},   {0xbe, "M"},
        {0x41, ""},    {0x20, ""},    {0x6a, ""},    {0x1c, ""}};
    for (const auto& [key, passesIn] : cases) {
        System.Beeps = 0;
        std::string passed;
        for (TEdit* edit : {&Form().PyEdit, &Form().FovEdit, &Form().MagEdit})
            if (Type(*edit, key, u'#'))
                passed += edit->Layout.Name.front();
        CHECK(passed == passesIn);
        CHECK(System.Beeps == 3 - std::ssize(passed));
    }

    CHECK_FALSE(Type(Form().PxEdit, KEY_ENTER, u'\r'));
    Key(KEY_ESCAPE);
    CHECK(Type(Form().OrgFovEdit, 0x41, u'a'));
}

TEST_CASE_FIXTURE(TStarted, "a position is taken on both axes or on neither")
{
    // The centre is {256 + X, 256 - Y} and both must lie in 0-511, so X runs from -256 to 255 but
    // Y from -255 to 256. An empty text counts as 0. The last Y would overflow 32 bits when
    // subtracted, and must be refused too.
    const struct {
        const char *X, *Y;
        TPoint Center;
    } cases[] = {{"-256", "256", {0, 0}},   {"255", "-255", {511, 511}},       {"256", "0", {511, 511}},
                 {"0", "-256", {511, 511}}, {"-257", "0", {511, 511}},         {"0", "257", {511, 511}},
                 {"", "5", {256, 251}},     {"-12", "-2147483648", {256, 251}}};
    Ana().Interpolation = INTERP_NONE;
    for (const auto& [x, y, center] : cases) {
        Form().PxEdit.SetText(x);
        Enter(Form().PyEdit, y);
        CHECK(Center(1) == center);
    }
    CHECK(Texts().starts_with("000 005 "));
}

TEST_CASE_FIXTURE(TSession, "a typed field of view or magnification comes back as far as the limits allow")
{
    Images[0].Rec.OrgFov = 320;
    Images[0].Rec.MagActive = 0;
    Start();
    Ana().Interpolation = INTERP_NONE;
    // A typed field becomes Mag = 320 / (field - 0.5): 160 gives 320 / 159.5 = 2.006. Fields
    // outside 20-500 are refused. 20 itself would give 16.4, is limited to 9.99, and so comes back
    // as 033. Even a refused entry sends both messages.
    const struct {
        TEdit& Edit;
        const char *Typed, *Shown;
    } cases[] = {{Form().FovEdit, "160", "160 2.006"}, {Form().FovEdit, "19", "160 2.006"},
                 {Form().FovEdit, "501", "160 2.006"}, {Form().FovEdit, "", "160 2.006"},
                 {Form().FovEdit, "500", "500 0.641"}, {Form().FovEdit, "20", "033 9.990"},
                 {Form().MagEdit, "2.5", "128 2.500"}, {Form().MagEdit, "12", "033 9.990"}};
    for (const auto& [edit, typed, shown] : cases) {
        Enter(edit, typed);
        CHECK(Form().FovEdit.Text() + " " + Form().MagEdit.Text() == shown);
        CHECK(System.Messages.Take() == "step4:0 step4:1");
    }

    // Enter in the original field's edit also takes the text that waits in FovEdit.
    Form().FovEdit.SetText("100");
    Type(Form().OrgFovEdit, KEY_ENTER, u'\r');
    CHECK(Ana().Mag == 320 / 99.5);
}

TEST_CASE_FIXTURE(TSession, "leaving the Mag edit keeps its value under a decimal comma")
{
    System.Separator = ",";
    Start();
    Click(Form().MagEdit);
    Enter(Form().MagEdit, "1.5");
    CHECK(Form().MagEdit.Text() == "1,500");
    // Leaving the edit reads "1,500" back, which must come out as 1.5 and not as 1 or 1500.
    Click(Form().FovEdit);
    CHECK(Ana().Mag == 1.5);
}

TEST_CASE_FIXTURE(TStarted, "only the position edits replace a failure's message with their own")
{
    // One image with an unknown code stops the rendering for both entries: no message is sent,
    // although the new centre and magnification stay set.
    Images[1].Rec.PosCode1 = 'X';
    Enter(Form().PxEdit, "10");
    Enter(Form().MagEdit, "2");
    CHECK(System.Boxes.Take() == "[figure Convert Error] error[KZV Error HF or HB or XiHvIW]");
    CHECK(Ana().CenterX == 266);
    CHECK(Ana().Mag == 2);
    CHECK(System.Messages.Take() == "");
}

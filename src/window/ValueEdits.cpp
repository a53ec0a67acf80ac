// Typing Pos.X, Pos.Y, FOV and Mag: the key filters, and applying what was typed.
#include "window/FmRealMag.h"

#include "analysis/KzvT.h"
#include "platform/NumberFormat.h"
#include "platform/System.h"

#include <algorithm>

namespace zoravel {
namespace {

constexpr uint32_t REJECTED_KEY_SOUND = 2;

bool PassesInEveryEdit(uint16_t Key)
{
    const bool control = Key >= 1 && Key <= KEY_ESCAPE;
    return control || (Key >= KEY_0 && Key <= KEY_9) || (Key >= KEY_PAD_0 && Key <= KEY_PAD_9);
}

} // namespace

void TFormRealMag::PosEditKeyDown(uint16_t Key)
{
    JudgeKey(Key, {KEY_PLUS, KEY_MINUS, KEY_PAD_PLUS, KEY_PAD_MINUS});
}

void TFormRealMag::FovEditKeyDown(uint16_t Key)
{
    JudgeKey(Key, {});
}

void TFormRealMag::MagEditKeyDown(uint16_t Key)
{
    JudgeKey(Key, {KEY_PERIOD, KEY_PAD_POINT});
}

/// The key is judged and not its character, so a shifted digit passes; users may rely on that.
void TFormRealMag::JudgeKey(uint16_t Key, std::initializer_list<uint16_t> AlsoPassing)
{
    // The verdict acts only on the character that follows, so a key that produces none is not held
    // back. Without an image the old verdict stays, but FilterCharacter then ignores it.
    if (!FImageRec)
        return;
    // Enter is tested first, since it also lies in the range of control keys and would otherwise
    // just pass.
    if (Key == KEY_ENTER)
        FKeyState = TKeyState::Apply;
    else if (PassesInEveryEdit(Key) || std::ranges::count(AlsoPassing, Key) != 0)
        FKeyState = TKeyState::Pass;
    else
        FKeyState = TKeyState::Reject;
}

void TFormRealMag::FilterCharacter(char16_t& Key, void (TFormRealMag::*Apply)())
{
    if (!FImageRec || FKeyState == TKeyState::Pass)
        return;
    if (FKeyState == TKeyState::Apply)
        (this->*Apply)();
    else
        sys::Beep(REJECTED_KEY_SOUND);
    // A zero swallows the character. That goes for Enter as well, which has done its work by now
    // and must not reach the edit.
    Key = 0;
}

/// False when there is nothing to apply a value to.
bool TFormRealMag::BeginApply()
{
    if (!CanEdit())
        return false;
    ActivateImage();
    // The verdict is used up: a character that arrives before another key has been judged is
    // rejected.
    FKeyState = TKeyState::Reject;
    return true;
}

void TFormRealMag::PosEditExit()
{
    if (!BeginApply())
        return;
    try {
        const int32_t x = GetPosX();
        const int32_t y = GetPosY();
        const int32_t half = FAnaObj->Size / 2;
        // The limits differ because Y is turned over. At Size 512, x from -256 to 255 gives
        // CenterX 0 to 511, and y from -255 to 256 gives CenterY 511 to 0. If either value is out
        // of range, neither is taken.
        if (x >= -half && x < half && y > -half && y <= half) {
            FAnaObj->CenterX = half + x;
            FAnaObj->CenterY = half - y; // Pos.Y counts upward
        } else {
            SetPosX(x);
            SetPosY(y);
        }
        // Runs for rejected values too, as this is what puts the kept position back into the
        // edits. It is inside the try, so an exception from the refresh ends in the same message.
        ApplyAndRefresh();
    } catch (...) {
        ShowMessage("figure Convert Error");
    }
}

void TFormRealMag::FovEditExit()
{
    if (!BeginApply())
        return;
    const int32_t fov = GetFov();
    // The field of view is not stored as typed: it becomes a magnification, which SetMag limits,
    // and the refresh derives the displayed value from that.
    if (fov >= MIN_FOV && fov <= MAX_FOV)
        SetMag(MagForFov(FImageRec->OrgFov, fov));
    else
        SetFov(fov);
    ApplyAndRefresh();
}

void TFormRealMag::MagEditExit()
{
    if (!BeginApply())
        return;
    // GetMag throws on text that is not a number, such as "1.2.3". Mag then keeps its value and no
    // refresh follows.
    SetMag(GetMag());
    ApplyAndRefresh();
}

int32_t TFormRealMag::GetPosX() const
{
    return StrToIntDef(PxEdit.Text(), 0);
}

int32_t TFormRealMag::GetPosY() const
{
    return StrToIntDef(PyEdit.Text(), 0);
}

int32_t TFormRealMag::GetFov() const
{
    return StrToIntDef(FovEdit.Text(), 0);
}

double TFormRealMag::GetMag() const
{
    return KzvT.StrToFloatEx(MagEdit.Text());
}

} // namespace zoravel

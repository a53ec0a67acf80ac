/*
 * Turns the input that a form passes on into control state and events. The state sits in a TLook,
 * and Change shows it to the peer only when a field really differs. A left press sets Held, and
 * LetGo clears it on release or disabling, telling the release whether the press began here.
 * Choices of one kind under one parent form a group, in which Choose leaves one checked and the
 * arrow keys walk by NextInRing.
 */
#include "platform/Controls.h"

#include "platform/Form.h"

#include <algorithm>

namespace zoravel {

TControl::TControl(TForm& Owner, const TControlLayout& OwnLayout, TControl* OwnParent)
    : Form(Owner), Layout(OwnLayout), Parent(OwnParent), FLook{.Glyph = Layout.Glyph},
      FPeer(Form.Peer().CreatePeer(*this, Parent ? &Parent->Peer() : nullptr))
{
    // Change reports only differences, so the starting look has to be shown once as a whole.
    FPeer->Show(FLook);
}

void TControl::SetEnabled(bool Value)
{
    if (!Value) {
        Form.Defocus(*this);
        LetGo();
    }
    Change(&TLook::Enabled, Value);
}

void TControl::SetText(const std::string& Value)
{
    if (Value != Text()) // setting it again would flicker, and move the caret
        FPeer->SetText(Value);
}

bool TControl::LetGo()
{
    const bool held = FLook.Held;
    Change(&TLook::Pushed, false);
    Change(&TLook::Held, false);
    return held;
}

TControl& NextInRing(std::vector<TControl*> Ring, const TControl* From, bool Backward)
{
    if (Backward)
        std::ranges::reverse(Ring);
    const auto from = std::ranges::find(Ring, From);
    // The distance to the end is 1 for the last control and 0 for one not found; both lead to the
    // front, which after reversing is the last of the original order. The ring must not be empty.
    return Ring.end() - from > 1 ? *from[1] : *Ring.front();
}

bool TEdit::KeyDown(uint16_t Key)
{
    OnKeyDown(Key);
    return false;
}

void TImage::MouseDown(TMouseButton Button, TPoint At)
{
    if (Button == TMouseButton::Left)
        Change(&TLook::Held, true);
    OnMouseDown(At);
}

void TImage::MouseUp(TMouseButton Button, TPoint /*At*/)
{
    if (Button != TMouseButton::Left || LetGo()) // not for a left press that began elsewhere
        OnMouseUp();
}

bool TBitBtn::KeyDown(uint16_t Key)
{
    if (Key == KEY_ENTER)
        Click();
    return Key == KEY_ENTER;
}

std::vector<TControl*> TChoice::Group() const
{
    std::vector<TControl*> group;
    for (const auto& control : Form.Controls())
        if (control->Layout.Kind == Layout.Kind && control->Parent == Parent)
            group.push_back(control.get());
    return group;
}

void TChoice::Choose()
{
    for (TControl* choice : Group())
        static_cast<TChoice*>(choice)->Change(&TLook::Checked, choice == this);
}

void TSpeedButton::MouseDown(TMouseButton Button, TPoint At)
{
    if (Button == TMouseButton::Left) {
        Change(&TLook::Held, true);
        MouseMove(At);
    }
}

void TSpeedButton::MouseMove(TPoint At)
{
    Change(&TLook::Pushed, Look().Held && Contains(At));
}

void TSpeedButton::MouseUp(TMouseButton Button, TPoint At)
{
    // LetGo has to run before Contains: tested the other way round, a release outside the button
    // would leave it held.
    if (Button == TMouseButton::Left && LetGo() && Contains(At)) {
        PutDown();
        OnClick();
    }
}

bool TSpeedButton::Contains(TPoint At) const
{
    return At.X >= 0 && At.X < Width() && At.Y >= 0 && At.Y < Height();
}

void TRadioButton::Check()
{
    if (!Checked()) {
        Choose();
        OnClick();
    }
}

bool TRadioButton::KeyDown(uint16_t Key)
{
    const bool backward = Key == KEY_LEFT || Key == KEY_UP;
    if (!backward && Key != KEY_RIGHT && Key != KEY_DOWN)
        return false;
    auto& next = static_cast<TRadioButton&>(NextInRing(Group(), this, backward));
    Form.MoveFocus(next);
    next.Check();
    return true;
}

} // namespace zoravel

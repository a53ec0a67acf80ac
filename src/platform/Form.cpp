#include "platform/Form.h"

#include "platform/AtExit.h"
#include "zoravel/Exceptions.h"

#include <algorithm>
#include <optional>

namespace zoravel {
namespace {

std::unique_ptr<TControl> CreateControl(TForm& Form, const TControlLayout& Layout, TControl* Parent)
{
    switch (Layout.Kind) {
    case TKind::Image: return std::make_unique<TImage>(Form, Layout, Parent);
    case TKind::Edit: return std::make_unique<TEdit>(Form, Layout, Parent);
    case TKind::SpeedButton: return std::make_unique<TSpeedButton>(Form, Layout, Parent);
    case TKind::BitBtn: return std::make_unique<TBitBtn>(Form, Layout, Parent);
    case TKind::RadioGroup: return std::make_unique<TRadioGroup>(Form, Layout, Parent);
    case TKind::RadioButton: return std::make_unique<TRadioButton>(Form, Layout, Parent);
    default: return std::make_unique<TControl>(Form, Layout, Parent);
    }
}

/// The message of the exception that leaves the handler, if one does.
std::optional<std::string> FailureOf(const std::function<void()>& Handler)
{
    try {
        Handler();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown error";
    }
}

} // namespace

TForm::TForm(const TFormLayout& OwnLayout, TWindowHandle Owner)
    : Layout(OwnLayout), FPeer(sys::CreateFormPeer(*this, Owner))
{
    for (const TControlLayout& control : Layout.Controls) {
        TControl* parent = control.Parent.empty() ? nullptr : &FindControl(control.Parent);
        FControls.push_back(CreateControl(*this, control, parent));
    }
}

TControl& TForm::FindControl(std::string_view Name) const
{
    for (const auto& control : FControls)
        if (control->Layout.Name == Name)
            return *control;
    throw EOutOfResources("The form has no control " + std::string(Name));
}

void TForm::Show()
{
    FPeer->Show();
    if (!FActive)
        SelectNext(false);
}

void TForm::Close()
{
    if (FClosed)
        return;
    OnClose();
    FClosed = true;
    FPeer->Hide();
    if (CanBeFreed())
        FPeer->PostRelease();
}

void TForm::ShowMessage(const std::string& Text, TBoxStyle Style)
{
    ++FBoxesShown;
    for (const auto& control : FControls)
        control->LetGo(); // the release will go to the box
    sys::ShowBox(FPeer->Handle(), Text, std::string(Layout.Caption), Style);
}

bool TForm::Dispatch(const TControl* Target, const std::function<void()>& Handler)
{
    if (FClosed || (Target && !Target->Enabled()))
        return false;

    // A box runs a message loop, in which the host may close the form. The count keeps the form
    // alive until the handler has come back out.
    const uint32_t boxesBefore = FBoxesShown;
    ++FRunningHandlers;
    if (const std::optional<std::string> failure = FailureOf(Handler))
        FailureOf([&] { ShowMessage(*failure, TBoxStyle::Error); });
    --FRunningHandlers;

    if (CanBeFreed())
        FPeer->PostRelease();
    return !FClosed && FBoxesShown == boxesBefore;
}

// ---- Focus ---------------------------------------------------------------------------------------

void TForm::MoveFocus(TControl& Target)
{
    // Settled before the event, so that the focus coming back from an error box is no move.
    TControl* previous = std::exchange(FActive, &Target);
    Target.Peer().Focus();
    if (previous && previous != &Target)
        previous->Exit();
}

void TForm::Defocus(const TControl& Control)
{
    if (FActive == &Control)
        FActive = nullptr;
}

void TForm::Focused(TControl& Target)
{
    if (FActive != &Target && Target.TakesFocus())
        Dispatch(&Target, [&] { MoveFocus(Target); });
}

// NOLINTNEXTLINE(misc-no-recursion): as deep as the panels are nested
void TForm::AddTabStops(const TControl* Parent, std::vector<TControl*>& Stops) const
{
    std::vector<TControl*> children;
    for (const auto& control : FControls)
        if (control->Parent == Parent)
            children.push_back(control.get());
    std::ranges::sort(children, {}, [](const TControl* Child) { return Child->Layout.TabOrder; });

    for (TControl* child : children) {
        if (child == FActive || (child->TakesFocus() && child->Enabled() && !child->Layout.ReadOnly))
            Stops.push_back(child);
        AddTabStops(child, Stops);
    }
}

void TForm::SelectNext(bool Backward)
{
    std::vector<TControl*> stops;
    AddTabStops(nullptr, stops);
    if (stops.empty())
        return;
    TControl& next = NextInRing(stops, FActive, Backward);
    const TAtExit select([&] { next.Peer().SelectAll(); }); // last: the exit event may rewrite the text
    MoveFocus(next);
}

// ---- Input ---------------------------------------------------------------------------------------

bool TForm::KeyDown(TControl* Target, uint16_t Key, bool Shift)
{
    FTabWasPressed = Key == KEY_TAB;
    bool usedUp = true;
    const bool undisturbed = Dispatch(Target, [&] {
        if (Key == KEY_TAB)
            SelectNext(Shift);
        else if (Key == KEY_F1)
            FPeer->ShowHelp(Layout.HelpFile, Layout.HelpContext);
        else
            usedUp = Target && Target->KeyDown(Key);
    });
    return undisturbed && !usedUp;
}

bool TForm::KeyPress(TControl& Target, char16_t Key)
{
    if (Key == u'\t' && FTabWasPressed)
        return false; // the host's loop makes a character of the key that has just moved the focus
    return Dispatch(&Target, [&] { Target.KeyPress(Key); }) && Key != 0;
}

bool TForm::MouseDown(TControl& Target, TMouseButton Button, TPoint At)
{
    // If leaving the last control brings up a box, the press is over by the time it is answered.
    if (Button == TMouseButton::Left && Target.TakesFocus() && !Dispatch(&Target, [&] { MoveFocus(Target); }))
        return false;
    return Dispatch(&Target, [&] { Target.MouseDown(Button, At); });
}

void TForm::MouseMove(TControl& Target, TPoint At)
{
    Dispatch(&Target, [&] { Target.MouseMove(At); });
}

void TForm::MouseUp(TControl& Target, TMouseButton Button, TPoint At)
{
    Dispatch(&Target, [&] { Target.MouseUp(Button, At); });
}

void TForm::MouseWheel(int32_t Delta)
{
    Dispatch(nullptr, [&] { OnMouseWheel(Delta); });
}

void TForm::Click(TControl& Target)
{
    Dispatch(&Target, [&] { Target.Click(); });
}

void TForm::CloseRequested()
{
    Dispatch(nullptr, [&] { Close(); });
}

} // namespace zoravel

#pragma once

#include "platform/Controls.h"

namespace zoravel {

/// A modeless window, built from a layout. It does its own keyboard navigation, because the
/// host's message loop knows nothing of it. Forms are made by, and belong to, the Application.
class TForm {
public:
    TForm(const TFormLayout& OwnLayout, TWindowHandle Owner);
    virtual ~TForm() = default;

    void Show();
    /// Fires OnClose and hides the form. It is destroyed later, from the host's message loop, when
    /// none of its handlers is running. No handler starts after this.
    void Close();
    bool CanBeFreed() const { return FClosed && FRunningHandlers == 0; }

    int32_t Height() const { return FPeer->Height(); }
    void MoveTo(TPoint TopLeft) { FPeer->MoveTo(TopLeft); }
    void RegisterCursor(TCursor Number, const char* Resource) { FPeer->RegisterCursor(Number, Resource); }

    /// A modal box with an OK button. The form may have been closed by the time this returns.
    void ShowMessage(const std::string& Text, TBoxStyle Style = TBoxStyle::Ok);

    TFormPeer& Peer() const { return *FPeer; }
    const std::vector<std::unique_ptr<TControl>>& Controls() const { return FControls; }

    /// The control that has the focus whenever the form has it, or null.
    TControl* ActiveControl() const { return FActive; }
    /// Fires the exit event of the control that had it.
    void MoveFocus(TControl& Target);
    /// If the control is the active one, none is afterwards. Fires nothing.
    void Defocus(const TControl& Control);

    // Input, as the backend reports it. An exception from a handler ends in an error box. Where there
    // is a result, it says whether the system's control is still to see the input.

    /// `Target` is null for the form itself.
    bool KeyDown(TControl* Target, uint16_t Key, bool Shift);
    bool KeyPress(TControl& Target, char16_t Key);
    bool MouseDown(TControl& Target, TMouseButton Button, TPoint At);
    void MouseMove(TControl& Target, TPoint At);
    void MouseUp(TControl& Target, TMouseButton Button, TPoint At);
    void MouseLost(TControl& Target) { Target.LetGo(); }
    void MouseWheel(int32_t Delta);
    void Click(TControl& Target);
    void Focused(TControl& Target);
    void CloseRequested();

    const TFormLayout& Layout;

protected:
    template <class T>
    T& Find(std::string_view Name) const
    {
        return dynamic_cast<T&>(FindControl(Name));
    }

    TEvent<> OnClose;
    TEvent<int32_t> OnMouseWheel;

private:
    TControl& FindControl(std::string_view Name) const;
    void AddTabStops(const TControl* Parent, std::vector<TControl*>& Stops) const;
    void SelectNext(bool Backward);
    /// True when the handler ran to its end, with no box coming up and the form still open.
    bool Dispatch(const TControl* Target, const std::function<void()>& Handler);

    std::unique_ptr<TFormPeer> FPeer;
    std::vector<std::unique_ptr<TControl>> FControls;
    TControl* FActive = nullptr;
    bool FTabWasPressed = false;
    bool FClosed = false;
    int32_t FRunningHandlers = 0;
    uint32_t FBoxesShown = 0;
};

} // namespace zoravel

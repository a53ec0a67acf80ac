// The controls of a form: their state, their events, and the rules that need no system.
#pragma once

#include "platform/Peers.h"

#include <functional>
#include <utility>

namespace zoravel {

enum class TMouseButton { Left, Right, Middle };

/// Virtual-key codes.
enum TKey : uint16_t {
    KEY_TAB = 0x09,
    KEY_ENTER = 0x0d,
    KEY_ESCAPE = 0x1b,
    KEY_LEFT = 0x25,
    KEY_UP = 0x26,
    KEY_RIGHT = 0x27,
    KEY_DOWN = 0x28,
    KEY_0 = 0x30,
    KEY_9 = 0x39,
    KEY_PAD_0 = 0x60,
    KEY_PAD_9 = 0x69,
    KEY_PAD_PLUS = 0x6b,
    KEY_PAD_MINUS = 0x6d,
    KEY_PAD_POINT = 0x6e,
    KEY_F1 = 0x70,
    KEY_PLUS = 0xbb,
    KEY_MINUS = 0xbd,
    KEY_PERIOD = 0xbe,
};

/// An event that is left unbound does nothing.
template <class... TArguments>
class TEvent {
public:
    template <class TOwner>
    void Bind(TOwner* Owner, void (TOwner::*Handler)(TArguments...))
    {
        FHandler = std::bind_front(Handler, Owner);
    }

    void operator()(TArguments... Arguments) const
    {
        if (FHandler)
            FHandler(Arguments...);
    }

private:
    std::function<void(TArguments...)> FHandler;
};

/// As it is, this serves as a panel or a label.
class TControl {
public:
    TControl(TForm& Owner, const TControlLayout& OwnLayout, TControl* OwnParent);
    virtual ~TControl() = default;

    int32_t Width() const { return Layout.Bounds.Width; }
    int32_t Height() const { return Layout.Bounds.Height; }

    bool Enabled() const { return FLook.Enabled; }
    /// A control that is disabled loses the focus and the mouse, without any event.
    void SetEnabled(bool Value);

    std::string Text() const { return FPeer->Text(); }
    /// Fires no event, and is not bound by the length limit.
    void SetText(const std::string& Value);

    void SetCursor(TCursor Value) { Change(&TLook::Cursor, Value); }
    void SetGlyph(const char* Resource) { Change(&TLook::Glyph, Resource); }

    TPeer& Peer() const { return *FPeer; }

    TForm& Form;
    const TControlLayout& Layout;
    TControl* const Parent; ///< Null for a child of the form.

protected:
    friend TForm;

    // Input, which the form passes on while the control is enabled.
    virtual bool TakesFocus() const { return false; }
    virtual void Exit() {}
    /// True when the key is used up, and the system's control is not to see it.
    virtual bool KeyDown(uint16_t /*Key*/) { return false; }
    virtual void KeyPress(char16_t& /*Key*/) {}
    virtual void MouseDown(TMouseButton /*Button*/, TPoint /*At*/) {}
    virtual void MouseMove(TPoint /*At*/) {}
    virtual void MouseUp(TMouseButton /*Button*/, TPoint /*At*/) {}
    virtual void Click() {}

    const TLook& Look() const { return FLook; }

    template <class T>
    void Change(T TLook::*Field, T Value)
    {
        if (std::exchange(FLook.*Field, Value) != Value)
            FPeer->Show(FLook);
    }

    /// Gives up the mouse. True when the control had it.
    bool LetGo();

private:
    TLook FLook;
    std::unique_ptr<TPeer> FPeer;
};

/// The neighbour of `From`, wrapping around; the first or last if `From` is not in the ring.
TControl& NextInRing(std::vector<TControl*> Ring, const TControl* From, bool Backward);

class TEdit final : public TControl {
public:
    using TControl::TControl;

    /// The focus has moved to another control of the same form, and for no other reason.
    TEvent<> OnExit;
    TEvent<uint16_t> OnKeyDown;
    /// Setting the character to 0 drops it.
    TEvent<char16_t&> OnKeyPress;

private:
    bool TakesFocus() const override { return true; }
    void Exit() override { OnExit(); }
    bool KeyDown(uint16_t Key) override;
    void KeyPress(char16_t& Key) override { OnKeyPress(Key); }
};

class TImage final : public TControl {
public:
    using TControl::TControl;

    TSurface& Canvas() const { return *Peer().Surface(); }

    TPen Pen;

    /// For any button.
    TEvent<TPoint> OnMouseDown;
    /// The flag says that the left button is held; the pointer may then be anywhere on the screen.
    TEvent<bool, TPoint> OnMouseMove;
    TEvent<> OnMouseUp;

private:
    void MouseDown(TMouseButton Button, TPoint At) override;
    void MouseMove(TPoint At) override { OnMouseMove(Look().Held, At); }
    void MouseUp(TMouseButton Button, TPoint At) override;
};

class TBitBtn final : public TControl {
public:
    using TControl::TControl;

    TEvent<> OnClick;

private:
    bool TakesFocus() const override { return true; }
    bool KeyDown(uint16_t Key) override;
    void Click() override { OnClick(); }
};

/// One of a group, which is all the controls of one kind under one parent.
class TChoice : public TControl {
public:
    using TControl::TControl;

    TEvent<> OnClick;

protected:
    std::vector<TControl*> Group() const;
    void Choose();
};

class TSpeedButton final : public TChoice {
public:
    using TChoice::TChoice;

    bool Down() const { return Look().Checked; }
    /// Raises the others. Fires no event.
    void PutDown() { Choose(); }

private:
    void MouseDown(TMouseButton Button, TPoint At) override;
    void MouseMove(TPoint At) override;
    void MouseUp(TMouseButton Button, TPoint At) override;
    bool Contains(TPoint At) const;
};

class TRadioButton final : public TChoice {
public:
    using TChoice::TChoice;

    bool Checked() const { return Look().Checked; }
    /// Clears the others. Fires OnClick if the button was not checked.
    void Check();

    /// For any button, before the check mark moves.
    TEvent<> OnMouseDown;

private:
    bool TakesFocus() const override { return true; }
    bool KeyDown(uint16_t Key) override;
    void MouseDown(TMouseButton /*Button*/, TPoint /*At*/) override { OnMouseDown(); }
    void Click() override { Check(); }
};

/// A frame with a caption. It has no items of its own.
class TRadioGroup final : public TControl {
public:
    using TControl::TControl;

    int32_t ItemIndex = -1;
    TEvent<> OnClick;

private:
    void Click() override { OnClick(); }
};

} // namespace zoravel

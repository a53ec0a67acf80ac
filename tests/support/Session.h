// A host and its user, on the in-memory backend.
#pragma once

#include "support/MemoryBackend.h"
#include "support/Testing.h"
#include "window/FmRealMag.h"

namespace zoravel::test {

/// No analysis is open at first, and none is left open. A box that the test has not taken fails it.
struct TSession : THost {
    explicit TSession(int32_t ImageCount = 3, const std::vector<int32_t>& Shown = {0, 1})
        : THost(ImageCount, Shown)
    {
        System.HostWnd = Info.HostWnd;
    }

    ~TSession()
    {
        CHECK(System.Boxes.Take() == "");
        System.OnSend = nullptr;
        Call(CloseAnalysis);
        System.Pump();
        System = {};
    }

    /// Opens and starts the analysis, and forgets the messages that this takes.
    void Start()
    {
        Call(OpenAnalysis, &Info);
        Call(StartAnalysis);
        System.Messages.Take();
    }

    static TFormRealMag& Form() { return *FormRealMag; }
    TZoravel& Ana(int32_t ImageNo = 0) { return *TZoravelProc::FindAnaObj(&Images[ImageNo].Rec); }
    TPoint Center(int32_t ImageNo = 0) { return {Ana(ImageNo).CenterX, Ana(ImageNo).CenterY}; }

    /// Gives image 0 these settings as if the user had.
    void Adjust(TPoint NewCenter, double Mag)
    {
        Ana().CenterX = NewCenter.X;
        Ana().CenterY = NewCenter.Y;
        Ana().Mag = Mag;
        Form().ApplyAndRefresh();
        System.Messages.Take();
    }

    // ---- Over the host's panes

    bool Press(int32_t Pane, int32_t X, int32_t Y)
    {
        const auto event = PointerEvent<TAnaMouseDown>(Pane, X, Y);
        return Call(ImageMouseOn, &event);
    }

    bool Move(int32_t Pane, int32_t X, int32_t Y)
    {
        const auto event = PointerEvent<TAnaMouseMove>(Pane, X, Y);
        return Call(ImageMouseMove, &event);
    }

    bool Key(uint16_t Code) { return Call(KeyDown, &Code); }

    // ---- In the window

    static void Click(TControl& Control)
    {
        TForm& form = Control.Form;
        const bool pressed = form.MouseDown(Control, TMouseButton::Left, {1, 1});
        form.MouseUp(Control, TMouseButton::Left, {1, 1});
        if (pressed && (Control.Layout.Kind == TKind::BitBtn || Control.Layout.Kind == TKind::RadioButton))
            form.Click(Control); // as the system's buttons report it
    }

    /// True when the character reaches the control.
    static bool Type(TControl& Control, uint16_t Code, char16_t Character)
    {
        Control.Form.KeyDown(&Control, Code, false);
        return Control.Form.KeyPress(Control, Character);
    }

    static void Enter(TEdit& Edit, const std::string& Text)
    {
        Edit.SetText(Text);
        Type(Edit, KEY_ENTER, u'\r');
    }

    static const TMemoryPicture& ReferenceView() { return PeerOf(Form().RefImg).OnScreen; }

    /// Pos.X, Pos.Y, FOV, Mag and the two beside them.
    static std::string Texts()
    {
        TLog texts;
        for (const TEdit* edit : {&Form().PxEdit, &Form().PyEdit, &Form().FovEdit, &Form().MagEdit,
                                  &Form().OrgFovEdit, &Form().OrgMagEdit})
            texts.Add(edit->Text());
        return texts.Take();
    }
};

/// Three images, of which panes 0 and 1 show the first two; the analysis is started on pane 0.
struct TStarted : TSession {
    TStarted() { Start(); }
};

} // namespace zoravel::test

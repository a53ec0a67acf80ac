/*
 * Makes the Windows child window behind each kind of control and keeps it in step with the form.
 * Input flows from Receive to the TForm, whose result decides whether the system's own control
 * still sees the message; notifications meant for the parent arrive in ReceiveReflected. State
 * flows back through Show, which stores it in FLook, adjusts focus, capture and glyph, and then
 * calls LookChanged to refresh the screen. The painted windows draw themselves on WM_PAINT, while
 * the image copies a bitmap that its surface calls have filled.
 */
#include "platform/win32/ControlPeers.h"

#include "platform/Form.h"
#include "platform/win32/Picture.h"

#include <windowsx.h>

#include <algorithm>

namespace zoravel::win32 {
namespace {

/// `CharWidth` is the average one; 0 gives the font its own.
TOwned<HFONT> CreateFontFor(const TFont& Font, int32_t CharWidth = 0)
{
    // With no font handle, WM_SETFONT makes the control use the system font.
    if (Font.Face.empty())
        return nullptr;
    LOGFONTW font{};
    // A negative height asks for the height of the characters; a positive one would mean the whole
    // cell, with its internal leading.
    font.lfHeight = -Font.CharHeight;
    font.lfWidth = CharWidth;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = SHIFTJIS_CHARSET;
    // The structure starts zeroed, so a name cut to 31 units still ends in a null.
    Widen(Font.Face).copy(font.lfFaceName, LF_FACESIZE - 1);
    return TOwned<HFONT>(Require(CreateFontIndirectW(&font), "a font"));
}

COLORREF InkOf(const TFont& Font)
{
    return GetSysColor(Font.Color == TTextColor::ButtonText ? COLOR_BTNTEXT : COLOR_WINDOWTEXT);
}

/// How a disabled thing looks: `Draw(At, Color)` once in the light colour and once in the dark.
void Emboss(TPoint At, auto Draw)
{
    // The light copy goes first, one pixel right and down. The dark copy then covers most of it
    // and leaves a bright rim.
    Draw(TPoint{At.X + 1, At.Y + 1}, GetSysColor(COLOR_BTNHIGHLIGHT));
    Draw(At, GetSysColor(COLOR_BTNSHADOW));
}

void DrawGlyph(HDC Dc, const TPicture& Glyph, TPoint At, bool Enabled)
{
    if (Enabled)
        Glyph.Draw(Dc, At);
    else
        Emboss(At, [&](TPoint Place, COLORREF Color) { Glyph.DrawOutline(Dc, Place, Color); });
}

/// What all controls share: their text and state, and reporting input to the form.
class TControlWindow : public TPeer, public TWindow {
public:
    struct TPlace {
        TControl& Control;
        TFormWindow& Form;
        HWND Parent;
    };

    // The base class creates the window before FControl and the other members exist, so its
    // arguments come from Place.
    TControlWindow(const TPlace& Place, TParams Params)
        : TWindow({Params.Class, Params.Style | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, Params.ExStyle},
                  Place.Parent, Place.Control.Layout.Bounds, Place.Control.Layout.Text),
          FControl(Place.Control), FFormWindow(Place.Form), FFont(CreateFontFor(FControl.Layout.Font))
    {
        SetWindowFont(Hwnd(), FFont.get(), FALSE);
        // Puts each new window above its siblings, so that later entries of the layout lie on top.
        SetWindowPos(Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }

    void Show(const TLook& Look) final
    {
        if (!Hwnd()) // gone with the host's window; to the calls below, null means the desktop
            return;
        // Stored before the calls below, because focus and capture changes send messages at once,
        // and those can reach the form while this is still running.
        const TLook before = std::exchange(FLook, Look);
        if (Look.Glyph != before.Glyph)
            FGlyph.emplace(Look.Glyph);
        if (Look.Enabled != before.Enabled) {
            if (GetFocus() == Hwnd())
                SetFocus(FFormWindow.Hwnd()); // or no window would get the keys
            EnableWindow(Hwnd(), Look.Enabled);
        }
        // With the capture, moves and the release arrive here even when the pointer has left the
        // control. It is given up only if this window still has it, so another window's capture is
        // left alone.
        if (Look.Held && !before.Held)
            SetCapture(Hwnd());
        else if (!Look.Held && before.Held && GetCapture() == Hwnd())
            ReleaseCapture();
        LookChanged();
    }

    std::string Text() const final { return Narrow(WideText()); }
    void SetText(const std::string& Text) final { SetWindowTextW(Hwnd(), Widen(Text).c_str()); }
    void Focus() final { SetFocus(Hwnd()); }
    void SelectAll() override {}
    TSurface* Surface() override { return nullptr; }

protected:
    virtual void LookChanged() { InvalidateRect(Hwnd(), nullptr, FALSE); }

    TResult Receive(const TMessage& Message) override
    {
        TForm& form = FControl.Form;
        // The macros keep the sign: during a capture the pointer can be left of or above the
        // control, which gives negative coordinates.
        const TPoint at{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)};
        switch (Message.Id) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: return ReportKeyDown(form, &FControl, Message);
        case WM_CHAR: return PassOnIf(form.KeyPress(FControl, LOWORD(Message.WParam)));
        // Windows sends the second press of a quick pair as a double-click, so both count as a
        // press.
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: return PassOnIf(form.MouseDown(FControl, TMouseButton::Left, at));
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK: return PassOnIf(form.MouseDown(FControl, TMouseButton::Right, at));
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK: return PassOnIf(form.MouseDown(FControl, TMouseButton::Middle, at));
        case WM_LBUTTONUP: form.MouseUp(FControl, TMouseButton::Left, at); break;
        case WM_RBUTTONUP: form.MouseUp(FControl, TMouseButton::Right, at); break;
        case WM_MBUTTONUP: form.MouseUp(FControl, TMouseButton::Middle, at); break;
        case WM_MOUSEMOVE: form.MouseMove(FControl, at); break;
        case WM_CAPTURECHANGED:
            // LParam names the window that gains the capture. If that is this window, nothing has
            // been lost.
            if (reinterpret_cast<HWND>(Message.LParam) != Hwnd())
                form.MouseLost(FControl);
            break;
        case WM_MOUSEWHEEL:
            // The wheel event belongs to the form and has no target control, so the form's window
            // handles it.
            return SendMessageW(FFormWindow.Hwnd(), Message.Id, Message.WParam, Message.LParam);
        case WM_SETFOCUS: {
            // The control first: the exit event may bring up a box, which takes the focus again.
            FTakingFocus = true;
            // A click notification sent from inside this call finds the flag set, and
            // ReceiveReflected drops it.
            const LRESULT result = PassOn(Message);
            FTakingFocus = false;
            form.Focused(FControl);
            return result;
        }
        }
        return std::nullopt;
    }

    TResult ReceiveReflected(const TMessage& Message) override
    {
        // A radio button also reports a click when it merely gets the focus.
        if (Message.Id == WM_COMMAND && HIWORD(Message.WParam) == BN_CLICKED && !FTakingFocus)
            FControl.Form.Click(FControl);
        return std::nullopt;
    }

    std::wstring WideText() const
    {
        // One more than the length leaves room for the terminating null. GetWindowTextW returns
        // the count without it, and the resize cuts it off again.
        std::wstring text(GetWindowTextLengthW(Hwnd()) + 1, L'\0');
        text.resize(GetWindowTextW(Hwnd(), text.data(), static_cast<int>(text.size())));
        return text;
    }

    // Measures with FFont rather than with the font that the window was last given, so a font can
    // be tried before the window gets it.
    SIZE TextSize() const
    {
        const std::wstring text = WideText();
        const TOwned<HDC> dc = CreateMemoryDc();
        const auto selected = Select(dc.get(), FFont.get());
        SIZE size{};
        GetTextExtentPoint32W(dc.get(), text.data(), static_cast<int>(text.size()), &size);
        return size;
    }

    // Comes from the control's own size, which equals the client area only for windows without a
    // border. The edit has one and asks the system instead.
    RECT ClientRect() const { return {0, 0, FControl.Width(), FControl.Height()}; }

    TControl& FControl;
    TFormWindow& FFormWindow;
    TOwned<HFONT> FFont;
    TLook FLook;
    std::optional<TPicture> FGlyph;

private:
    bool FTakingFocus = false;
};

// ---- The system's controls -----------------------------------------------------------------------

class TLabelWindow final : public TControlWindow {
public:
    explicit TLabelWindow(const TPlace& Place) : TControlWindow(Place, {L"Static", SS_LEFTNOWORDWRAP})
    {
        // Where the font is missing, the one that stands in for it may need more room.
        const SIZE text = TextSize();
        // Only ever enlarges the label: a text 50 wide in a control of 40 gives 50, while a text
        // of 30 leaves it at 40.
        SetWindowPos(Hwnd(), nullptr, 0, 0, std::max<int>(text.cx, FControl.Width()),
                     std::max<int>(text.cy, FControl.Height()), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

private:
    TResult ReceiveReflected(const TMessage& Message) override
    {
        if (Message.Id != WM_CTLCOLORSTATIC)
            return std::nullopt;
        const auto dc = reinterpret_cast<HDC>(Message.WParam);
        SetTextColor(dc, InkOf(FControl.Layout.Font));
        SetBkMode(dc, TRANSPARENT);
        // The returned brush fills the background. The text is drawn transparently over it, so no
        // box of another colour shows behind the letters.
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
};

class TEditWindow final : public TControlWindow {
public:
    explicit TEditWindow(const TPlace& Place)
        : TControlWindow(Place, {L"Edit", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE})
    {
        NarrowFontToFit();
        Edit_SetReadOnly(Hwnd(), FControl.Layout.ReadOnly);
        // A limit of 0 makes the edit use its own maximum, which is how the layout's "no limit" is
        // met.
        Edit_LimitText(Hwnd(), FControl.Layout.MaxLength);
        SendMessageW(Hwnd(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0); // the texts only just fit
    }

    void SelectAll() override { Edit_SetSel(Hwnd(), 0, -1); }

private:
    /// Where the font is missing, the one that stands in for it may be too wide for the text.
    void NarrowFontToFit()
    {
        RECT room{};
        GetClientRect(Hwnd(), &room);
        const TFont& font = FControl.Layout.Font;
        // Does nothing if the font's natural width fits. Otherwise it tries ever narrower fonts: a
        // height of 12 starts at an average width of 6, then 5, and ends at the first that fits or
        // at 1. The rectangle starts at 0, so its right edge is the width available.
        for (int32_t width = font.CharHeight / 2; width > 0 && TextSize().cx >= room.right; --width)
            FFont = CreateFontFor(font, width);
        // The loop may have replaced the font that the window was given at first, so the window
        // needs the final handle.
        SetWindowFont(Hwnd(), FFont.get(), FALSE);
    }
};

class TRadioGroupWindow final : public TControlWindow {
public:
    explicit TRadioGroupWindow(const TPlace& Place) : TControlWindow(Place, {L"Button", BS_GROUPBOX}) {}

private:
    TResult Receive(const TMessage& Message) override
    {
        if (Message.Id != WM_ERASEBKGND)
            return TControlWindow::Receive(Message);
        // The system's frame leaves this to the form, which does not paint under its children.
        const RECT client = ClientRect();
        // FillRect's non-zero result also tells Windows that the background has been erased.
        return FillRect(reinterpret_cast<HDC>(Message.WParam), &client, GetSysColorBrush(COLOR_BTNFACE));
    }
};

class TRadioButtonWindow final : public TControlWindow {
public:
    explicit TRadioButtonWindow(const TPlace& Place) : TControlWindow(Place, {L"Button", BS_RADIOBUTTON}) {}

private:
    // The BS_RADIOBUTTON style does not check itself when clicked, so the mark follows FLook and
    // nothing else.
    void LookChanged() override { Button_SetCheck(Hwnd(), FLook.Checked); }
};

/// The system's push button, painted here because it cannot show a glyph and a text together.
class TBitBtnWindow final : public TControlWindow {
public:
    explicit TBitBtnWindow(const TPlace& Place) : TControlWindow(Place, {L"Button", BS_OWNERDRAW}) {}

private:
    TResult Receive(const TMessage& Message) override
    {
        // An owner-drawn button would treat this message as a double-click notification instead of
        // a press. Sent again as a plain press, it passes through Receive and is reported to the
        // form like the first.
        if (Message.Id == WM_LBUTTONDBLCLK) // two quick clicks are two clicks
            return SendMessageW(Hwnd(), WM_LBUTTONDOWN, Message.WParam, Message.LParam);
        return TControlWindow::Receive(Message);
    }

    TResult ReceiveReflected(const TMessage& Message) override
    {
        if (Message.Id != WM_DRAWITEM)
            return TControlWindow::ReceiveReflected(Message);
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(Message.LParam);
        // Pushed and focused come from the system's button, which tracks them itself; whether the
        // button is enabled comes from FLook.
        Paint(item.hDC, item.itemState & ODS_SELECTED, item.itemState & ODS_FOCUS);
        return TRUE;
    }

    void Paint(HDC Dc, bool Pushed, bool Focused) const
    {
        constexpr int32_t BORDER = 2;
        constexpr int32_t GLYPH_TO_TEXT = 6;
        // The device context is the button's, and Windows expects it back with the objects that
        // were selected before.
        const auto settings = KeepSettings(Dc);
        RECT face = ClientRect();
        DrawFrameControl(Dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (Pushed ? DFCS_PUSHED : 0));
        InflateRect(&face, -BORDER - 1, -BORDER - 1);
        if (Focused)
            DrawFocusRect(Dc, &face);

        const auto centred = [&](int32_t Left, int32_t Height) {
            // Pushed counts as 0 or 1, so the contents move one pixel right and down with the
            // button. A glyph 18 high in a button of 25 sits at 3, or at 4 when pushed.
            return TPoint{Left + Pushed, (FControl.Height() - Height) / 2 + Pushed};
        };
        const int32_t glyphLeft = BORDER + FControl.Layout.GlyphMargin;
        DrawGlyph(Dc, *FGlyph, centred(glyphLeft, FGlyph->Height()), FLook.Enabled);

        SelectObject(Dc, FFont.get());
        SetBkMode(Dc, TRANSPARENT);
        // The text is fetched once and kept in the lambda, since Emboss calls it twice.
        const auto write = [&, text = WideText()](TPoint At, COLORREF Color) {
            SetTextColor(Dc, Color);
            TextOutW(Dc, At.X, At.Y, text.data(), static_cast<int>(text.size()));
        };
        // With a margin of 4 and a glyph 18 wide, the glyph starts at 6 and the text at 6 + 18 + 6
        // = 30.
        const TPoint textAt = centred(glyphLeft + FGlyph->Width() + GLYPH_TO_TEXT, TextSize().cy);
        if (FLook.Enabled)
            write(textAt, InkOf(FControl.Layout.Font));
        else
            Emboss(textAt, write);
    }
};

// ---- The controls that the system does not have --------------------------------------------------

/// Paints all of itself, so nothing is erased first and nothing flickers.
class TPaintedWindow : public TControlWindow {
public:
    // Clipping the children keeps the full repaint of a panel from painting over the controls
    // inside it.
    explicit TPaintedWindow(const TPlace& Place) : TControlWindow(Place, {.Style = WS_CLIPCHILDREN}) {}

protected:
    virtual void Paint(HDC Dc) const = 0;

    TResult Receive(const TMessage& Message) override
    {
        // Claims that the erasing is done, so Windows does not fill the window before Paint covers
        // it.
        if (Message.Id == WM_ERASEBKGND)
            return TRUE;
        if (Message.Id != WM_PAINT)
            return TControlWindow::Receive(Message);
        PAINTSTRUCT paint;
        // BeginPaint also marks the window as valid; without that, WM_PAINT would keep coming.
        const HDC dc = BeginPaint(Hwnd(), &paint);
        const TAtExit end([&] { EndPaint(Hwnd(), &paint); });
        Paint(dc);
        return 0;
    }
};

class TPanelWindow final : public TPaintedWindow {
public:
    using TPaintedWindow::TPaintedWindow;

private:
    void Paint(HDC Dc) const override
    {
        RECT face = ClientRect();
        // Each ring is one pixel wide, and BF_ADJUST shrinks the rectangle past it. A bevel of 2
        // draws rings at 0 and 1, and the fill begins at 2.
        for (int32_t ring = 0; ring < FControl.Layout.LoweredBevel; ++ring)
            DrawEdge(Dc, &face, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
        FillRect(Dc, &face, GetSysColorBrush(COLOR_BTNFACE));
    }
};

class TSpeedButtonWindow final : public TPaintedWindow {
public:
    using TPaintedWindow::TPaintedWindow;

private:
    void Paint(HDC Dc) const override
    {
        // Also used as a number below: a sunk button shifts its glyph by one pixel each way.
        const bool sunk = FLook.Checked || FLook.Pushed;
        RECT face = ClientRect();
        DrawEdge(Dc, &face, sunk ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_SOFT | BF_ADJUST);
        // A disabled button keeps the normal face even when checked, because the light copy of an
        // embossed glyph has the highlight colour and would vanish on it.
        FillRect(Dc, &face,
                 GetSysColorBrush(FLook.Checked && FLook.Enabled ? COLOR_BTNHIGHLIGHT : COLOR_BTNFACE));
        // There is no glyph until Show has been given a name for one.
        if (FGlyph) {
            const TPoint at{(FControl.Width() - FGlyph->Width()) / 2 + sunk,
                            (FControl.Height() - FGlyph->Height()) / 2 + sunk};
            DrawGlyph(Dc, *FGlyph, at, FLook.Enabled);
        }
    }
};

// Surface calls draw only into the off-screen bitmap. The screen changes when Repaint, or Windows
// itself, causes a WM_PAINT, so several drawing steps appear together.
class TImageWindow final : public TPaintedWindow, private TSurface {
public:
    explicit TImageWindow(const TPlace& Place)
        : TPaintedWindow(Place), FBitmap(CreateTrueColorBitmap(FControl.Width(), FControl.Height())),
          FDc(CreateMemoryDc())
    {
        SelectObject(FDc.get(), FBitmap.get());
        // Stays selected, so that Rectangle draws an outline and leaves the picture inside it
        // alone. FillWhite does not depend on the brush.
        SelectObject(FDc.get(), GetStockObject(NULL_BRUSH));
        FillWhite();
    }

    TSurface* Surface() override { return this; }

private:
    static HBITMAP CreateTrueColorBitmap(int32_t Width, int32_t Height)
    {
        // Always 32 bits a pixel, so the colours of a palette image are kept whatever the screen's
        // own format.
        const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), Width, Height, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
        void* bits = nullptr;
        return Require(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), "a bitmap");
    }

    void FillWhite() override { PatBlt(FDc.get(), 0, 0, FControl.Width(), FControl.Height(), WHITENESS); }

    void DrawDib(const TDibInfo& Info, const uint8_t* Pixels) override
    {
        const int32_t rows = std::abs(Info.Header.Height);
        SetDIBitsToDevice(FDc.get(), 0, 0, Info.Header.Width, rows, 0, 0, 0, rows, Pixels,
                          reinterpret_cast<const BITMAPINFO*>(&Info), DIB_RGB_COLORS);
    }

    void DrawRectangle(const TRect& Rect, const TPen& Pen) override
    {
        const TOwned<HPEN> pen = CreateSolidPen(Pen.Width, Pen.Color);
        // Declared after the pen and so destroyed before it; GDI does not delete a pen that is
        // still selected.
        const auto selected = Select(FDc.get(), pen.get());
        // The right and bottom edges are exclusive: from 10 to 20, a pen one pixel wide draws its
        // sides at 10 and 19.
        Rectangle(FDc.get(), Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);
    }

    void Repaint() override
    {
        // RDW_UPDATENOW has the painting done before the call returns, without waiting for the
        // host's message loop.
        if (Hwnd())
            RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }

    void Paint(HDC Dc) const override
    {
        BitBlt(Dc, 0, 0, FControl.Width(), FControl.Height(), FDc.get(), 0, 0, SRCCOPY);
    }

    // Replaces the base's repaint, because a new look changes only the cursor here and not the
    // picture.
    void LookChanged() override
    {
        // The system asks for the cursor before it reports a move, so it would show one move late.
        POINT pointer{};
        // Only while the pointer is over this window, as the cursor is shared and would otherwise
        // change over another one.
        if (GetCursorPos(&pointer) && WindowFromPoint(pointer) == Hwnd())
            SetCursor(FFormWindow.Cursor(FLook.Cursor));
    }

    TResult Receive(const TMessage& Message) override
    {
        if (Message.Id != WM_SETCURSOR)
            return TPaintedWindow::Receive(Message);
        SetCursor(FFormWindow.Cursor(FLook.Cursor));
        // TRUE ends the handling; the default would go on and could set a different cursor.
        return TRUE;
    }

    TOwned<HBITMAP> FBitmap; // outlives the device context that it is selected into
    TOwned<HDC> FDc;
};

} // namespace

std::unique_ptr<TPeer> CreateControlWindow(TControl& Control, TFormWindow& Form, TPeer* Parent)
{
    // The cast relies on the parent having been made by this function, whose results all derive
    // from TControlWindow. A peer of another class must not be passed in.
    const TControlWindow::TPlace place{Control, Form,
                                       Parent ? static_cast<TControlWindow*>(Parent)->Hwnd() : Form.Hwnd()};
    // There is no default, so the compiler can warn when a new kind lacks a case. Until it gets
    // one, it is shown as a panel.
    switch (Control.Layout.Kind) {
    case TKind::Label: return std::make_unique<TLabelWindow>(place);
    case TKind::Image: return std::make_unique<TImageWindow>(place);
    case TKind::Edit: return std::make_unique<TEditWindow>(place);
    case TKind::SpeedButton: return std::make_unique<TSpeedButtonWindow>(place);
    case TKind::BitBtn: return std::make_unique<TBitBtnWindow>(place);
    case TKind::RadioGroup: return std::make_unique<TRadioGroupWindow>(place);
    case TKind::RadioButton: return std::make_unique<TRadioButtonWindow>(place);
    case TKind::Panel: break;
    }
    return std::make_unique<TPanelWindow>(place);
}

} // namespace zoravel::win32

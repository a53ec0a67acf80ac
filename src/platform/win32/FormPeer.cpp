#include "platform/win32/FormPeer.h"

#include "platform/Application.h"
#include "platform/win32/ControlPeers.h"

namespace zoravel::win32 {
namespace {

constexpr UINT WM_RELEASE_FORM = WM_USER;
constexpr TWindow::TParams FORM{.Style = WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN, .ExStyle = WS_EX_TOPMOST};

TBounds OuterBounds(const TFormLayout& Layout)
{
    RECT outer{0, 0, Layout.ClientWidth, Layout.ClientHeight};
    AdjustWindowRectEx(&outer, FORM.Style, FALSE, FORM.ExStyle);
    return {0, 0, outer.right - outer.left, outer.bottom - outer.top};
}

} // namespace

TResult ReportKeyDown(TForm& Form, TControl* Target, const TMessage& Message)
{
    return PassOnIf(Form.KeyDown(Target, LOWORD(Message.WParam), GetKeyState(VK_SHIFT) < 0));
}

TFormWindow::TFormWindow(TForm& Form, HWND Owner)
    : TWindow(FORM, Owner, OuterBounds(Form.Layout), Form.Layout.Caption), FForm(Form)
{
}

std::unique_ptr<TPeer> TFormWindow::CreatePeer(TControl& Control, TPeer* Parent)
{
    return CreateControlWindow(Control, *this, Parent);
}

void TFormWindow::RegisterCursor(TCursor Number, const char* Resource)
{
    FCursors[Number].reset(
        static_cast<HCURSOR>(Require(LoadImageA(Module(), Resource, IMAGE_CURSOR, 0, 0, 0), Resource)));
}

HCURSOR TFormWindow::Cursor(TCursor Number) const
{
    switch (Number) {
    case crDefault: return LoadCursor(nullptr, IDC_ARROW);
    case crSizeNESW: return LoadCursor(nullptr, IDC_SIZENESW);
    case crSizeNS: return LoadCursor(nullptr, IDC_SIZENS);
    case crSizeNWSE: return LoadCursor(nullptr, IDC_SIZENWSE);
    case crSizeWE: return LoadCursor(nullptr, IDC_SIZEWE);
    default: return FCursors.at(Number).get();
    }
}

int32_t TFormWindow::Height() const
{
    return OuterBounds(FForm.Layout).Height;
}

void TFormWindow::MoveTo(TPoint TopLeft)
{
    SetWindowPos(Hwnd(), nullptr, TopLeft.X, TopLeft.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TFormWindow::ShowHelp(std::string_view File, uint32_t Context)
{
    WinHelpW(Hwnd(), Widen(File).c_str(), HELP_CONTEXT, Context);
}

void TFormWindow::PostRelease()
{
    // A window that goes down with its owner, before this or after, never gets the message. Its form
    // is then freed when the next one is created, or at unload.
    if (Hwnd())
        PostMessageW(Hwnd(), WM_RELEASE_FORM, 0, 0);
}

TResult TFormWindow::Receive(const TMessage& Message)
{
    switch (Message.Id) {
    case WM_SETFOCUS:
        if (const TControl* active = FForm.ActiveControl())
            active->Peer().Focus();
        return 0;
    case WM_KEYDOWN: return ReportKeyDown(FForm, nullptr, Message);
    case WM_HELP: return TRUE; // F1 has been dealt with as a key; the owner is not to answer it too
    case WM_MOUSEWHEEL: FForm.MouseWheel(GET_WHEEL_DELTA_WPARAM(Message.WParam)); return std::nullopt;
    case WM_CLOSE: FForm.CloseRequested(); return 0;
    case WM_RELEASE_FORM: Application.FreeClosedForms(); return 0;
    default: return std::nullopt;
    }
}

} // namespace zoravel::win32

std::unique_ptr<zoravel::TFormPeer> zoravel::sys::CreateFormPeer(TForm& Form, TWindowHandle Owner)
{
    return std::make_unique<win32::TFormWindow>(Form, static_cast<HWND>(Owner));
}

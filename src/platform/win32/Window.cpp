#include "platform/win32/Window.h"

#include <tuple>

namespace zoravel::win32 {
namespace {

/// The child that a message to a parent is about, if it is one of those.
HWND ChildConcerned(const TMessage& Message)
{
    switch (Message.Id) {
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC: return reinterpret_cast<HWND>(Message.LParam);
    case WM_DRAWITEM: return reinterpret_cast<const DRAWITEMSTRUCT*>(Message.LParam)->hwndItem;
    default: return nullptr;
    }
}

} // namespace

TWindow::TWindow(const TParams& Params, HWND Parent, const TBounds& Bounds, std::string_view Text)
    : FWindow(Require(CreateWindowExW(Params.ExStyle, Params.Class, Widen(Text).c_str(), Params.Style,
                                      Bounds.Left, Bounds.Top, Bounds.Width, Bounds.Height, Parent, nullptr,
                                      Module(), nullptr),
                      "a window"))
{
    SetWindowLongPtrW(Hwnd(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    FClassProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(Hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure)));
}

TWindow::~TWindow()
{
    if (FWindow)
        Detach();
}

void TWindow::Detach()
{
    SetWindowLongPtrW(Hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FClassProcedure));
    SetWindowLongPtrW(Hwnd(), GWLP_USERDATA, 0);
}

TWindow* TWindow::Of(HWND Window)
{
    return reinterpret_cast<TWindow*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
}

LRESULT TWindow::PassOn(const TMessage& Message) const
{
    return CallWindowProcW(FClassProcedure, Hwnd(), Message.Id, Message.WParam, Message.LParam);
}

LRESULT CALLBACK TWindow::Procedure(HWND Window, UINT Id, WPARAM WParam, LPARAM LParam) noexcept
try {
    const TMessage message{Id, WParam, LParam};
    TWindow* self = Of(Window);
    if (!self)
        return DefWindowProcW(Window, Id, WParam, LParam);
    const WNDPROC classProcedure = self->FClassProcedure; // `self` may not survive the message

    TResult result;
    if (Id == WM_NCDESTROY) {
        self->Detach();
        std::ignore = self->FWindow.release();
    } else if (const HWND child = ChildConcerned(message); IsChild(Window, child) && Of(child)) {
        result = Of(child)->ReceiveReflected(message);
    } else {
        result = self->Receive(message);
    }
    return result ? *result : CallWindowProcW(classProcedure, Window, Id, WParam, LParam);
} catch (...) {
    // Nothing may unwind through the system's frames. The form has reported what its handlers
    // threw; what comes here failed while painting, where a box would only paint again.
    return 0;
}

TOwnClass::TOwnClass()
{
    WNDCLASSW ownClass{};
    ownClass.lpfnWndProc = DefWindowProcW;
    ownClass.hInstance = Module();
    ownClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    ownClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    ownClass.lpszClassName = OWN_CLASS;
    // A closed form that still waits to be freed may be holding it.
    Require(RegisterClassW(&ownClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS, "a window class");
}

} // namespace zoravel::win32

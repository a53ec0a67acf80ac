#include "dll/RealHost.h"

#include "support/Testing.h"

#include <windowsx.h>

namespace zoravel::test {
namespace {

TRealHost* Current = nullptr;

void AnswerBox()
{
    static HWND answered = nullptr;
    const HWND box = FindOwnWindow(L"#32770");
    if (!IsWindowVisible(box) || std::exchange(answered, box) == box)
        return;
    constexpr int TEXT_CONTROL = 0xffff;
    Current->Boxes.push_back(TextOf(box) + L": " + TextOf(GetDlgItem(box, TEXT_CONTROL)));
    if (Current->DuringBox)
        Current->DuringBox(box);
    PostMessageW(box, WM_COMMAND, Current->Answer, 0);
}

LRESULT CALLBACK Procedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message >= AM_ANALYSIS_END && Message <= AM_PANE_TABLE)
        Current->Messages.Add(Describe(Message, WParam, reinterpret_cast<const void*>(LParam)));
    return DefWindowProcW(Window, Message, WParam, LParam);
}

} // namespace

std::wstring TextOf(HWND Window)
{
    wchar_t text[256];
    return std::wstring(text, GetWindowTextW(Window, text, std::size(text)));
}

std::wstring ClassOf(HWND Window)
{
    wchar_t name[64];
    return std::wstring(name, GetClassNameW(Window, name, std::size(name)));
}

TRect BoundsIn(HWND Parent, HWND Window)
{
    RECT rect{};
    GetWindowRect(Window, &rect);
    MapWindowRect(nullptr, Parent, &rect);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

bool IsTopMost(HWND Window)
{
    return GetWindowLongW(Window, GWL_EXSTYLE) & WS_EX_TOPMOST;
}

HWND CreateAppWindow()
{
    return CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
}

HWND FindOwnWindow(const wchar_t* Class)
{
    HWND window = nullptr;
    do
        window = FindWindowExW(nullptr, window, Class, nullptr);
    while (window && GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId());
    return window;
}

TRealHost::TRealHost()
{
    Current = this;
    WNDCLASSW hostClass{};
    hostClass.lpfnWndProc = Procedure;
    hostClass.lpszClassName = L"TestHost";
    RegisterClassW(&hostClass);
    Info.AppHandle = AppWindow = CreateAppWindow();
    Window = CreateWindowW(L"TestHost", L"", WS_POPUP | WS_VISIBLE, 40, 50, 300, 200, AppWindow, nullptr,
                           nullptr, nullptr);
    Info.HostWnd = Window;
    SetTimer(
        Window, 1, 50, [](HWND, UINT, UINT_PTR, DWORD) __stdcall { AnswerBox(); });
}

TRealHost::~TRealHost()
{
    CALL(CloseAnalysis);
    Pump();
    DestroyWindow(AppWindow);
    CHECK(Boxes.empty());
}

void TRealHost::Start()
{
    CALL(OpenAnalysis, &Info);
    CALL(StartAnalysis);
    Pump();
}

bool TRealHost::Press(int32_t Pane, int32_t X, int32_t Y)
{
    const auto event = PointerEvent<TAnaMouseDown>(Pane, X, Y);
    return CALL(ImageMouseOn, &event);
}

bool TRealHost::Move(int32_t Pane, int32_t X, int32_t Y)
{
    const auto event = PointerEvent<TAnaMouseMove>(Pane, X, Y);
    return CALL(ImageMouseMove, &event);
}

void TRealHost::Pump()
{
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

HWND TRealHost::ControlAt(TPoint At)
{
    POINT at{At.X, At.Y};
    HWND window = Magnifier();
    for (HWND child; (child = ChildWindowFromPoint(window, at)) && child != window; window = child)
        MapWindowPoints(window, child, &at, 1);
    return window;
}

std::string TRealHost::Values()
{
    TLog values;
    for (const TPoint edit : {POS_X, POS_Y, FOV, MAG}) {
        const std::wstring text = TextOf(ControlAt(edit));
        values.Add({text.begin(), text.end()});
    }
    return values.Take();
}

void TRealHost::Point(TPoint At)
{
    POINT at{At.X, At.Y};
    ClientToScreen(Magnifier(), &at);
    SetCursorPos(at.x, at.y);
    Mouse(MOUSEEVENTF_MOVE);
}

void TRealHost::Mouse(DWORD Flags, int32_t Data)
{
    mouse_event(Flags, 0, 0, Data, 0);
    Pump();
}

void TRealHost::Click(TPoint At)
{
    Point(At);
    Mouse(MOUSEEVENTF_LEFTDOWN);
    Mouse(MOUSEEVENTF_LEFTUP);
}

void TRealHost::Keys(std::initializer_list<int> Codes, bool Shift)
{
    const auto send = [](int Code, DWORD Flags) {
        keybd_event(Code, MapVirtualKeyW(Code, MAPVK_VK_TO_VSC), Flags, 0);
        Pump();
    };
    if (Shift)
        send(VK_SHIFT, 0);
    for (const int code : Codes) {
        send(code, 0);
        send(code, KEYEVENTF_KEYUP);
    }
    if (Shift)
        send(VK_SHIFT, KEYEVENTF_KEYUP);
}

void TRealHost::Retype(std::string_view Text)
{
    SendMessageW(GetFocus(), EM_SETSEL, 0, -1);
    Keys({VK_BACK});
    for (const char c : Text)
        Keys({c == '.' ? VK_OEM_PERIOD : c == '-' ? VK_OEM_MINUS : c});
}

} // namespace zoravel::test

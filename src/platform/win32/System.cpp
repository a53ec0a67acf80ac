#include "platform/System.h"

#include "platform/Peers.h"
#include "platform/win32/Picture.h"

#include <ranges>

extern "C" IMAGE_DOS_HEADER __ImageBase; // placed by the linker

namespace zoravel::win32 {

HINSTANCE Module()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::wstring Widen(std::string_view Utf8)
{
    const int length = static_cast<int>(Utf8.size());
    std::wstring wide(length, L'\0'); // never more units than bytes
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), length, wide.data(), length));
    return wide;
}

std::string Narrow(std::wstring_view Utf16)
{
    const int length = static_cast<int>(Utf16.size());
    std::string narrow(3 * length, '\0'); // never more than three bytes a unit
    narrow.resize(
        WideCharToMultiByte(CP_UTF8, 0, Utf16.data(), length, narrow.data(), 3 * length, nullptr, nullptr));
    return narrow;
}

} // namespace zoravel::win32

namespace zoravel::sys {

using namespace win32;

namespace {

/// The thread's top-level windows that match, front to back.
template <class TPredicate>
std::vector<TWindowHandle> ThreadWindows(TPredicate Matches)
{
    struct TSearch {
        std::vector<TWindowHandle> Found;

        static BOOL CALLBACK Visit(HWND Window, LPARAM Self) noexcept
        try {
            reinterpret_cast<TSearch*>(Self)->Found.push_back(Window);
            return TRUE;
        } catch (const std::bad_alloc&) {
            return FALSE;
        }
    } search;
    EnumThreadWindows(GetCurrentThreadId(), TSearch::Visit, reinterpret_cast<LPARAM>(&search));
    std::erase_if(search.Found, [&](TWindowHandle Window) { return !Matches(static_cast<HWND>(Window)); });
    return search.Found;
}

bool BelongsTo(HWND Window, TWindowHandle Owner)
{
    while (Window && Window != Owner)
        Window = GetWindow(Window, GW_OWNER);
    return Window == Owner;
}

void Restack(TWindowHandle Window, HWND Place)
{
    SetWindowPos(static_cast<HWND>(Window), Place, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool IsTopMost(HWND Window)
{
    return GetWindowLongW(Window, GWL_EXSTYLE) & WS_EX_TOPMOST;
}

void Normalize(HWND Window)
{
    Restack(Window, HWND_NOTOPMOST);
    if (IsTopMost(Window)) {
        // Wine ignores the request for a window that lies directly above its owner.
        const LONG_PTR owner = SetWindowLongPtrW(Window, GWLP_HWNDPARENT, 0);
        Restack(Window, HWND_NOTOPMOST);
        SetWindowLongPtrW(Window, GWLP_HWNDPARENT, owner);
    }
}

} // namespace

void PostToHost(TWindowHandle Window, uint32_t Message, int32_t Value)
{
    PostMessageA(static_cast<HWND>(Window), Message, Value, 0);
}

void SendToHost(TWindowHandle Window, uint32_t Message, const void* Record)
{
    SendMessageA(static_cast<HWND>(Window), Message, 0, reinterpret_cast<LPARAM>(Record));
}

std::string LoadResString(TStringId Id)
{
    // Without a buffer, the call gives the address of the text in the resource itself.
    const wchar_t* text = nullptr;
    const size_t length = Require(LoadStringW(Module(), Id, reinterpret_cast<wchar_t*>(&text), 0), "a text");
    return Narrow({text, length});
}

std::string DecimalSeparator()
{
    wchar_t separator[8] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, std::size(separator));
    return separator[0] ? Narrow(separator) : ".";
}

void Beep(uint32_t Sound)
{
    MessageBeep(Sound);
}

int32_t ScreenHeight()
{
    return GetSystemMetrics(SM_CYSCREEN);
}

TPoint ClientOrigin(TWindowHandle Window)
{
    POINT origin{};
    ClientToScreen(static_cast<HWND>(Window), &origin);
    return {origin.x, origin.y};
}

TRect PointerClip()
{
    RECT clip{};
    GetClipCursor(&clip);
    return {clip.left, clip.top, clip.right, clip.bottom};
}

bool SetPointerClip(const TRect* Area)
{
    if (!Area)
        return ClipCursor(nullptr);
    const RECT clip{Area->Left, Area->Top, Area->Right, Area->Bottom};
    return ClipCursor(&clip);
}

void DrawStencil(TDeviceContext Dc, const char* Bitmap, std::span<const TPoint> Places, TColor Color)
{
    const TPicture picture(Bitmap);
    for (const TPoint at : Places)
        picture.DrawOutline(static_cast<HDC>(Dc), at, Color);
}

void DrawLines(TDeviceContext Dc, std::span<const TLine> Lines, TColor Color)
{
    const auto dc = static_cast<HDC>(Dc);
    const TOwned<HPEN> pen = CreateSolidPen(1, Color);
    const auto selected = Select(dc, pen.get());
    for (const auto& [from, to] : Lines) {
        MoveToEx(dc, from.X, from.Y, nullptr);
        LineTo(dc, to.X, to.Y);
    }
}

TAnswer ShowBox(TWindowHandle Owner, const std::string& Text, const std::string& Caption, TBoxStyle Style)
{
    const std::wstring text = Widen(Text);
    const std::wstring caption = Widen(Caption);
    const HWND active = GetActiveWindow();
    // The box disables its owner itself, and enables it in time to hand the activation back.
    const auto others = ThreadWindows(
        [&](HWND Window) { return Window != Owner && IsWindowVisible(Window) && IsWindowEnabled(Window); });
    const auto enableOthers = [&](bool Enabled) {
        for (TWindowHandle window : others)
            EnableWindow(static_cast<HWND>(window), Enabled);
    };

    enableOthers(false);
    const int answer =
        MessageBoxW(static_cast<HWND>(Owner), text.c_str(), caption.c_str(), static_cast<UINT>(Style));
    enableOthers(true);
    if (IsWindowVisible(active))
        SetActiveWindow(active);
    return static_cast<TAnswer>(Require(answer, "a message box"));
}

std::vector<TWindowHandle> NormalizeAllTopMosts(TWindowHandle Owner)
{
    auto topMosts = ThreadWindows([&](HWND Window) { return IsTopMost(Window) && BelongsTo(Window, Owner); });
    for (TWindowHandle window : topMosts | std::views::reverse)
        Normalize(static_cast<HWND>(window));
    return topMosts;
}

void RestoreTopMosts(const std::vector<TWindowHandle>& Windows)
{
    for (TWindowHandle window : Windows | std::views::reverse)
        Restack(window, HWND_TOPMOST);
}

} // namespace zoravel::sys

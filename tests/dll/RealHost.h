// A host with a real window, which loads the shipped DLL, and a user with a keyboard and a mouse.
#pragma once

#include "platform/Geometry.h"
#include "support/Host.h"
#include "viewer/Library.h"

#include <functional>

namespace zoravel::test {

/// The middles of the controls, in the magnifier's client area.
inline constexpr TPoint MAG_MODE{128, 23}, ZONE_MODE{208, 23}, REFERENCE_VIEW{122, 157};
inline constexpr TPoint POS_X{120, 293}, POS_Y{120, 317}, FOV{120, 341}, MAG{120, 365}, ORG_MAG{178, 365};
inline constexpr TPoint INTERPOLATED{112, 408}, NOT_INTERPOLATED{112, 424}, RESET{75, 460}, CLOSE{168, 461};

std::wstring TextOf(HWND Window);
std::wstring ClassOf(HWND Window);
TRect BoundsIn(HWND Parent, HWND Window);
bool IsTopMost(HWND Window);
HWND CreateAppWindow();
/// The thread's window of this class, shown or not.
HWND FindOwnWindow(const wchar_t* Class);

// The library comes first, so that it is unloaded after the images have freed its objects.
struct TRealHost : viewer::TLibrary, THost {
    TRealHost();
    ~TRealHost();

    void Start();
    bool Press(int32_t Pane, int32_t X, int32_t Y);
    bool Move(int32_t Pane, int32_t X, int32_t Y);

    /// A bare message loop, until nothing is waiting.
    static void Pump();

    static HWND Magnifier() { return FindOwnWindow(L"ZoravelWindow"); }
    static HWND ControlAt(TPoint At);
    /// Pos.X, Pos.Y, FOV and Mag.
    static std::string Values();

    static void Point(TPoint At);
    static void Mouse(DWORD Flags, int32_t Data = 0);
    static void Click(TPoint At);
    static void Keys(std::initializer_list<int> Codes, bool Shift = false);
    /// Replaces the text of the edit that has the focus with digits, points and minus signs.
    static void Retype(std::string_view Text);

    HWND AppWindow; ///< Never shown. It owns Window, which holds the panes.
    HWND Window;
    TLog Messages;
    /// Each message box is logged, given to DuringBox, and closed with this button. One that is still
    /// in the log when the test ends fails it.
    std::vector<std::wstring> Boxes;
    std::function<void(HWND Box)> DuringBox;
    int Answer = IDOK;
};

} // namespace zoravel::test

/// Calls an entry point of the fixture's DLL.
#define CALL(Name, ...) Call(ENTRY_POINT(*this, Name) __VA_OPT__(, ) __VA_ARGS__)

#pragma once

#include "platform/Layout.h"
#include "platform/win32/Win32.h"

#include <optional>

namespace zoravel::win32 {

/// The class of the form, and of the controls that the system does not have.
inline constexpr const wchar_t* OWN_CLASS = L"ZoravelWindow";

struct TMessage {
    UINT Id;
    WPARAM WParam;
    LPARAM LParam;
};

/// The result of a message that has been dealt with; nothing to pass it on to the window's class.
using TResult = std::optional<LRESULT>;

inline TResult PassOnIf(bool Wanted)
{
    return Wanted ? TResult{} : 0;
}

/// A window of any class, whose messages come to this object first.
class TWindow {
public:
    struct TParams {
        const wchar_t* Class = OWN_CLASS;
        DWORD Style = 0;
        DWORD ExStyle = 0;
    };

    TWindow(const TParams& Params, HWND Parent, const TBounds& Bounds, std::string_view Text);
    virtual ~TWindow();
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    /// Null once the system has destroyed the window along with its parent or owner.
    HWND Hwnd() const { return FWindow.get(); }

protected:
    /// May destroy this object.
    virtual TResult Receive(const TMessage& Message) = 0;
    /// What a system control tells or asks its parent, handed back to the control.
    virtual TResult ReceiveReflected(const TMessage& /*Message*/) { return std::nullopt; }

    LRESULT PassOn(const TMessage& Message) const;

private:
    static LRESULT CALLBACK Procedure(HWND Window, UINT Id, WPARAM WParam, LPARAM LParam) noexcept;
    static TWindow* Of(HWND Window);
    void Detach();

    TOwned<HWND> FWindow;
    WNDPROC FClassProcedure = nullptr;
};

/// Keeps OWN_CLASS registered. It stays so for as long as any window has it.
class TOwnClass {
public:
    TOwnClass();
    ~TOwnClass() { UnregisterClassW(OWN_CLASS, Module()); }
    TOwnClass(const TOwnClass&) = delete;
    TOwnClass& operator=(const TOwnClass&) = delete;
};

} // namespace zoravel::win32

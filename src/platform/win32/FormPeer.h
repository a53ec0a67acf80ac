#pragma once

#include "platform/Peers.h"
#include "platform/win32/Window.h"

#include <map>

namespace zoravel::win32 {

// The class is a base so that it is registered before the window is created, and outlives it.
class TFormWindow final : public TFormPeer, private TOwnClass, public TWindow {
public:
    TFormWindow(TForm& Form, HWND Owner);

    std::unique_ptr<TPeer> CreatePeer(TControl& Control, TPeer* Parent) override;
    void RegisterCursor(TCursor Number, const char* Resource) override;
    TWindowHandle Handle() const override { return Hwnd(); }
    int32_t Height() const override;
    void MoveTo(TPoint TopLeft) override;
    void Show() override { ShowWindow(Hwnd(), SW_SHOW); }
    void Hide() override { ShowWindow(Hwnd(), SW_HIDE); }
    void ShowHelp(std::string_view File, uint32_t Context) override;
    void PostRelease() override;

    HCURSOR Cursor(TCursor Number) const;

private:
    TResult Receive(const TMessage& Message) override;

    TForm& FForm;
    std::map<TCursor, TOwned<HCURSOR>> FCursors;
};

/// Reports a key-down message to the form. `Target` is null for the form's own window.
TResult ReportKeyDown(TForm& Form, TControl* Target, const TMessage& Message);

} // namespace zoravel::win32

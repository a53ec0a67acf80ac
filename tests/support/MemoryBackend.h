// The backend without a system: it keeps what it is told, for tests to look at.
#pragma once

#include "platform/Form.h"
#include "support/Host.h"

#include <optional>

namespace zoravel::test {

inline constexpr TRect SCREEN{0, 0, 1280, 1024};
inline constexpr TPoint HOST_ORIGIN{40, 50};
inline constexpr int32_t FORM_HEIGHT = 530;

struct TMemorySystem {
    // What the system is like.
    TWindowHandle HostWnd = nullptr; ///< The only window that takes messages, or lies at HOST_ORIGIN.
    std::string Separator = ".";
    bool RefusesClip = false;
    bool OutOfMemory = false; ///< For saved copies.
    TAnswer Answer = TAnswer::Yes;
    std::function<void(uint32_t Message, const void* Record)> OnSend;
    std::function<void()> DuringBox;

    // What it has been asked to do.
    TLog Messages;
    TLog Boxes;
    TLog Help;
    int32_t Beeps = 0;
    TRect Clip = SCREEN;
    int32_t LiveForms = 0;
    bool ReleasePosted = false;

    /// What the host's message loop does for the library.
    void Pump();
};

inline TMemorySystem System;

struct TMemoryPicture {
    std::vector<uint8_t> Gray; ///< Empty while white.
    std::optional<TRect> Rectangle;
};

struct TMemoryPeer final : TPeer, TSurface {
    TLook Look;
    std::string Content;
    TMemoryPicture Drawn;
    TMemoryPicture OnScreen;

    void Show(const TLook& NewLook) override { Look = NewLook; }
    std::string Text() const override { return Content; }
    void SetText(const std::string& Text) override { Content = Text; }
    void Focus() override {}
    void SelectAll() override {}
    TSurface* Surface() override { return this; }

    void FillWhite() override { Drawn = {}; }
    void DrawDib(const TDibInfo& Info, const uint8_t* Pixels) override;
    void DrawRectangle(const TRect& Rect, const TPen&) override { Drawn.Rectangle = Rect; }
    void Repaint() override { OnScreen = Drawn; }
};

struct TMemoryFormPeer final : TFormPeer {
    TPoint Position;
    bool Visible = false;

    TMemoryFormPeer() { ++System.LiveForms; }
    ~TMemoryFormPeer() override { --System.LiveForms; }

    std::unique_ptr<TPeer> CreatePeer(TControl& Control, TPeer* Parent) override;
    void RegisterCursor(TCursor, const char*) override {}
    TWindowHandle Handle() const override { return nullptr; }
    int32_t Height() const override { return FORM_HEIGHT; }
    void MoveTo(TPoint TopLeft) override { Position = TopLeft; }
    void Show() override { Visible = true; }
    void Hide() override { Visible = false; }
    void ShowHelp(std::string_view File, uint32_t Context) override;
    void PostRelease() override { System.ReleasePosted = true; }
};

inline TMemoryPeer& PeerOf(const TControl& Control)
{
    return static_cast<TMemoryPeer&>(Control.Peer());
}

inline TMemoryFormPeer& PeerOf(const TForm& Form)
{
    return static_cast<TMemoryFormPeer&>(Form.Peer());
}

} // namespace zoravel::test

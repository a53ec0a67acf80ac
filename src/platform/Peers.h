// The system's side of a form and its controls, which the backend that is linked in supplies.
// A peer decides nothing: it shows what it is told, and reports input to the TForm.
#pragma once

#include "platform/Geometry.h"
#include "platform/Layout.h"
#include "zoravel/Binding.h"
#include "zoravel/HostObjects.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zoravel {

class TControl;
class TForm;

/// The system's cursors. Positive numbers are those given to TForm::RegisterCursor.
enum TCursor : int32_t { crDefault = 0, crSizeNESW = -1, crSizeNS = -2, crSizeNWSE = -3, crSizeWE = -4 };

/// Describes a device-independent bitmap of 8 bits a pixel, in the system's layout.
struct TDibInfo {
    struct THeader {
        uint32_t Size;
        int32_t Width;
        int32_t Height; ///< Negative when the top row comes first.
        uint16_t Planes;
        uint16_t BitCount;
        uint32_t Compression;
        uint32_t SizeImage;
        int32_t XPelsPerMeter;
        int32_t YPelsPerMeter;
        uint32_t ColorsUsed;
        uint32_t ColorsImportant;
    };
    struct TEntry {
        uint8_t Blue, Green, Red, Reserved;
    };

    THeader Header;
    std::array<TEntry, 256> Palette;
};
static_assert(sizeof(TDibInfo) == 1064);

struct TPen {
    TColor Color = 0;
    int32_t Width = 1;
};

/// The off-screen picture of an image control.
class TSurface {
public:
    virtual ~TSurface() = default;

    virtual void FillWhite() = 0;
    virtual void DrawDib(const TDibInfo& Info, const uint8_t* Pixels) = 0;
    /// Hollow.
    virtual void DrawRectangle(const TRect& Rect, const TPen& Pen) = 0;
    /// Puts the picture on the screen at once.
    virtual void Repaint() = 0;
};

/// The state of a control that shows.
struct TLook {
    bool Enabled = true;
    bool Checked = false; ///< For a speed button: down.
    bool Held = false;    ///< The left button went down on it, and it has the mouse until the release.
    bool Pushed = false;  ///< Held, with the pointer over it.
    TCursor Cursor = crDefault;
    const char* Glyph = nullptr;
};

class TPeer {
public:
    virtual ~TPeer() = default;

    virtual void Show(const TLook& Look) = 0;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& Text) = 0;
    virtual void Focus() = 0;
    virtual void SelectAll() = 0;
    /// Null unless the control is an image.
    virtual TSurface* Surface() = 0;
};

class TFormPeer {
public:
    virtual ~TFormPeer() = default;

    /// `Parent` is null for a child of the form.
    virtual std::unique_ptr<TPeer> CreatePeer(TControl& Control, TPeer* Parent) = 0;
    virtual void RegisterCursor(TCursor Number, const char* Resource) = 0;

    virtual TWindowHandle Handle() const = 0;
    /// Including the border and the title bar.
    virtual int32_t Height() const = 0;
    virtual void MoveTo(TPoint TopLeft) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void ShowHelp(std::string_view File, uint32_t Context) = 0;
    /// Has the host's message loop call Application.FreeClosedForms.
    virtual void PostRelease() = 0;
};

/// The system's values for the styles of a message box and for its answers.
enum class TBoxStyle : uint32_t { Ok = 0x00, YesNo = 0x04, Error = 0x10 };
enum class TAnswer { Cancel = 2, Yes = 6, No = 7 };

namespace sys {

std::unique_ptr<TFormPeer> CreateFormPeer(TForm& Form, TWindowHandle Owner);

/// Modal: the thread's other windows take no input, but a message loop runs meanwhile, in which
/// the host may do anything.
TAnswer ShowBox(TWindowHandle Owner, const std::string& Text, const std::string& Caption, TBoxStyle Style);

/// Takes the top-most state from the window and those that it owns, and returns the ones that had it.
std::vector<TWindowHandle> NormalizeAllTopMosts(TWindowHandle Owner);
void RestoreTopMosts(const std::vector<TWindowHandle>& Windows);

} // namespace sys
} // namespace zoravel

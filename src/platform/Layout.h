// A form and its controls, described as data. All measures are pixels, whatever the screen's density.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zoravel {

enum class TKind { Panel, Label, Image, Edit, SpeedButton, BitBtn, RadioGroup, RadioButton };

enum class TTextColor { WindowText, ButtonText };

/// Always in the Shift-JIS character set.
struct TFont {
    std::string_view Face{};
    int32_t CharHeight = 0;
    TTextColor Color = TTextColor::WindowText;
};

struct TBounds {
    int32_t Left;
    int32_t Top;
    int32_t Width;
    int32_t Height;
};

struct TControlLayout {
    std::string_view Name;
    TKind Kind;
    std::string_view Parent{}; ///< A control listed earlier; empty for the form.
    TBounds Bounds;            ///< Within the parent.
    std::string_view Text{};
    TFont Font{};
    int32_t TabOrder = 0;  ///< Among the children of the same parent.
    int32_t MaxLength = 0; ///< Of what can be typed into an edit; 0 for no limit.
    bool ReadOnly = false; ///< Such an edit has the colour of the form, and Tab passes it by.
    int32_t LoweredBevel = 0;
    const char* Glyph = nullptr; ///< The name of a bitmap resource.
    int32_t GlyphMargin = 0;
};

/// A form stays on top, has a fixed border and no buttons in its title bar.
struct TFormLayout {
    std::string_view Caption;
    int32_t ClientWidth;
    int32_t ClientHeight;
    std::string_view HelpFile;
    uint32_t HelpContext;
    std::span<const TControlLayout> Controls; ///< Later ones lie above earlier ones.
};

} // namespace zoravel

// The names of the resources that Resources.rc puts into the DLL.
#pragma once

#include <cstdint>

namespace zoravel {

enum TStringId : uint16_t {
#define STRING(Name, Id, Text) Name = (Id),
#include "resources/Strings.def"
#undef STRING
};

inline constexpr const char* HAND_CURSOR = "HANDCUR";
inline constexpr const char* ZONE_MARKER_BITMAP = "BMP1";

// Glyphs. The colour of the bottom-left pixel is transparent.
inline constexpr const char* HAND_GLYPH = "HandBit";
inline constexpr const char* MAG_GLYPH = "MAGGLYPH";
inline constexpr const char* ZONE_GLYPH = "ZONEGLYPH";
inline constexpr const char* CLOSE_GLYPH = "CLOSEGLYPH";
inline constexpr const char* RESET_GLYPH = "RESETGLYPH";

} // namespace zoravel

#pragma once

#include <string_view>

namespace zoravel {

/// Reads typed numbers, tolerating stray characters.
class TKzvT {
public:
    /// Drops all but signs, digits and decimal points, and converts what is left. Both '.' and the
    /// user's decimal separator are decimal points, so that what the window writes reads back.
    /// Raises ETableReadError when that is not a number.
    double StrToFloatEx(std::string_view Text) const;
};

/// It has no state, so one serves every window.
inline constexpr TKzvT KzvT;

} // namespace zoravel

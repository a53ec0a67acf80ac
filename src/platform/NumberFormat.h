// Numbers to text and back, independent of the C locale that the host may have set.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zoravel {

/// At least three digits, zero-filled after the sign: 005, -012.
std::string FormatInt(int64_t Value);

/// Three decimals after the user's decimal separator: 1.500.
std::string FormatFixed(double Value);

/// Blanks, an optional sign, then decimal digits, or hexadecimal ones after "$", "x" or "0x".
/// Any other text, or a value beyond 32 bits, gives the default.
int32_t StrToIntDef(std::string_view Text, int32_t Default);

/// An optional sign, then digits with at most one '.' among them. A lone '.' is zero.
std::optional<double> TryStrToFloat(std::string_view Text);

} // namespace zoravel

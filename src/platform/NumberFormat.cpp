/*
 * Writes numbers as text and parses them strictly. Both parsers shorten their view from the front,
 * sign first, and accept what remains only if all of it fits the format.
 */
#include "platform/NumberFormat.h"

#include "platform/FloatScope.h"
#include "platform/System.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace zoravel {
namespace {

constexpr int MIN_DIGITS = 3;
constexpr int DECIMALS = 3;

/// Takes the prefix off the text, if the text has it.
bool Consume(std::string_view& Text, std::string_view Prefix)
{
    if (!Text.starts_with(Prefix))
        return false;
    Text.remove_prefix(Prefix.size());
    return true;
}

int ConsumeSign(std::string_view& Text)
{
    if (Consume(Text, "-"))
        return -1;
    Consume(Text, "+");
    return 1;
}

int ConsumeBase(std::string_view& Text)
{
    // A lone leading zero is no prefix, so "010" stays decimal and gives 10.
    for (const char* prefix : {"$", "x", "X", "0x", "0X"})
        if (Consume(Text, prefix))
            return 16;
    return 10;
}

} // namespace

std::string FormatInt(int64_t Value)
{
    std::string text = std::to_string(Value);
    const size_t sign = Value < 0 ? 1 : 0;
    // For -5 the zeros go in at index 1: "-5", "-05", "-005".
    while (text.size() < sign + MIN_DIGITS)
        text.insert(sign, 1, '0');
    return text;
}

std::string FormatFixed(double Value)
{
    std::string text = Exactly([&] {
        std::array<char, 320> digits{}; // the largest double has 309 before the point
        const auto written =
            std::to_chars(digits.begin(), digits.end(), Value, std::chars_format::fixed, DECIMALS);
        return std::string(digits.begin(), written.ptr);
    });
    // Infinities and NaN come out as words without a point.
    if (const size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, sys::DecimalSeparator());
    return text;
}

int32_t StrToIntDef(std::string_view Text, int32_t Default)
{
    // For blank text the search gives npos, which the minimum turns into the full length; the
    // empty rest then fails to parse.
    Text.remove_prefix(std::min(Text.find_first_not_of(' '), Text.size()));
    const int64_t sign = ConsumeSign(Text);
    const int base = ConsumeBase(Text);

    uint32_t magnitude = 0;
    const auto [end, error] = std::from_chars(Text.begin(), Text.end(), magnitude, base);
    // The 64-bit product lets -2147483648 through, while "$FFFFFFFF" becomes 4294967295 and gives
    // the default.
    const int64_t value = sign * magnitude;
    if (error != std::errc{} || end != Text.end() || !std::in_range<int32_t>(value))
        return Default;
    return static_cast<int32_t>(value);
}

std::optional<double> TryStrToFloat(std::string_view Text)
{
    const int sign = ConsumeSign(Text);
    if (Text.empty())
        return std::nullopt;

    return Exactly([&]() -> std::optional<double> {
        Extended digits = 0;
        Extended scale = 1;
        bool afterPoint = false;
        for (const char c : Text) {
            if (c >= '0' && c <= '9') {
                digits = digits * 10 + (c - '0');
                scale *= afterPoint ? 10 : 1;
            } else if (c != '.' || std::exchange(afterPoint, true)) {
                // Reached by a foreign character or by a second point.
                return std::nullopt;
            }
        }
        // "1.25" collects 125 and a scale of 100, so only this one division brings in the
        // fraction.
        const Extended magnitude = digits / scale;
        // Negated so that NaN, from infinity over infinity in very long input, is refused too.
        if (!(magnitude <= std::numeric_limits<double>::max()))
            return std::nullopt;
        return static_cast<double>(sign * magnitude);
    });
}

} // namespace zoravel

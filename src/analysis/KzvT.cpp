/*
 * Filters typed text down to the characters of a number before converting it.
 */
#include "analysis/KzvT.h"

#include "platform/NumberFormat.h"
#include "platform/System.h"
#include "zoravel/Exceptions.h"

namespace zoravel {

double TKzvT::StrToFloatEx(std::string_view Text) const
{
    constexpr std::string_view KEPT = "+-.0123456789";
    const std::string separator = sys::DecimalSeparator();

    std::string number;
    for (size_t i = 0; i < Text.size(); ++i) {
        // Tested before KEPT and as a whole, since a separator may take several bytes. With a
        // comma as separator, "1,5 mm" becomes "1.5".
        if (Text.substr(i).starts_with(separator)) {
            number += '.';
            i += separator.size() - 1;
        } else if (KEPT.find(Text[i]) != std::string_view::npos) {
            number += Text[i];
        }
    }
    if (const std::optional<double> value = TryStrToFloat(number))
        return *value;
    throw ETableReadError(std::string(Text) + " is Not Float");
}

} // namespace zoravel

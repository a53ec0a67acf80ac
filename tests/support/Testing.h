// doctest, and how it prints our values. A packed field cannot be bound to a reference, so checks
// read one with a unary plus.
#pragma once

#include "platform/Geometry.h"

#include <doctest.h>

#include <ostream>

namespace zoravel {

inline std::ostream& operator<<(std::ostream& Out, const TPoint& Point)
{
    return Out << '(' << Point.X << ", " << Point.Y << ')';
}

inline std::ostream& operator<<(std::ostream& Out, const TRect& Rect)
{
    return Out << TPoint{Rect.Left, Rect.Top} << '-' << TPoint{Rect.Right, Rect.Bottom};
}

} // namespace zoravel

// Arithmetic that gives the same bits whatever the host has done to the floating-point unit.
#pragma once

#include "zoravel/Exceptions.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zoravel {

/// Formulas are evaluated in this type, and rounded only where a value is stored.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64, "needs the x87's 80-bit format");

/// While it lives: full precision, rounding to nearest, no traps. Afterwards the x87 and SSE units
/// have the settings and the status flags that they had before. Use it through Exactly.
class TFloatScope {
public:
    // Never inlined: the saved environment describes the register stack, which is empty at a call.
    [[gnu::noinline]] TFloatScope()
    {
        asm volatile("fnstenv %0; fnclex; fldcw %2; stmxcsr %1; ldmxcsr %3"
                     : "=m"(FHostX87), "=m"(FHostSse)
                     : "m"(X87_CONTROL), "m"(SSE_CONTROL)
                     : "memory");
    }

    [[gnu::noinline]] ~TFloatScope()
    {
        asm volatile("fldenv %0; ldmxcsr %1" : : "m"(FHostX87), "m"(FHostSse) : "memory");
    }

    TFloatScope(const TFloatScope&) = delete;
    TFloatScope& operator=(const TFloatScope&) = delete;

private:
    static constexpr uint16_t X87_CONTROL = 0x037f;
    static constexpr uint32_t SSE_CONTROL = 0x1f80;

    std::array<uint32_t, 7> FHostX87{};
    uint32_t FHostSse = 0;
};

/// Runs a computation in a TFloatScope. All floating-point arithmetic goes through here, and no
/// computation calls the host, so the host only ever runs under its own settings.
template <class TComputation>
auto Exactly(TComputation Computation)
{
    // The optimiser does not know that arithmetic depends on the scope. It cannot move any out of
    // a call that it cannot see into.
    auto* volatile const opaque = +[](TComputation& Run) { return Run(); };
    const TFloatScope scope;
    return opaque(Computation);
}

// With the traps off, these raise the errors. They are for use inside Exactly. The library keeps its
// own values in range, so the user is pointed to the only other source.

inline constexpr const char* ZERO_DIVISOR =
    "The image's header is faulty: a value in it makes a divisor zero.";
inline constexpr const char* NOT_A_NUMBER =
    "The image's header is faulty: a value in it is not a usable number.";
inline constexpr const char* CENTER_TOO_FAR =
    "The image's header is faulty: it puts the centre too far away.";

inline Extended Divide(Extended Dividend, Extended Divisor)
{
    if (Divisor == 0)
        throw EZeroDivide(ZERO_DIVISOR);
    return Dividend / Divisor;
}

/// Toward zero.
inline int64_t Trunc(Extended Value)
{
    if (!(std::abs(Value) < 0x1p63L))
        throw EInvalidOp(NOT_A_NUMBER);
    return static_cast<int64_t>(Value);
}

/// Half to even.
inline int64_t Round(Extended Value)
{
    return Trunc(std::rint(Value));
}

/// For a centre, the only single that the library writes.
inline float ToSingle(Extended Value)
{
    if (!std::isfinite(Value))
        throw EInvalidOp(NOT_A_NUMBER);
    if (std::abs(Value) > std::numeric_limits<float>::max())
        throw EOverflow(CENTER_TOO_FAR);
    return static_cast<float>(Value);
}

} // namespace zoravel

// The floating-point settings of a host.
#pragma once

#include <cstdint>

namespace zoravel::test {

struct THostFloats {
    uint16_t X87;
    uint32_t Sse;

    bool operator==(const THostFloats&) const = default;

    static THostFloats Current()
    {
        THostFloats now{};
        asm volatile("fnstcw %0; stmxcsr %1" : "=m"(now.X87), "=m"(now.Sse));
        now.Sse &= ~0x3fU; // the status flags
        return now;
    }

    void Install() const { asm volatile("fnclex; fldcw %0; ldmxcsr %1" : : "m"(X87), "m"(Sse) : "memory"); }
};

inline constexpr THostFloats DOUBLE_PRECISION{0x027f, 0x1f80};
/// Single precision, rounding up, and a trap for every exception, even for an inexact result.
/// The 32-bit build gets double precision: it returns doubles in an x87 register, and QEMU 7.2,
/// unlike any processor, rounds a value that is merely loaded there.
inline constexpr THostFloats HOSTILE_FLOATS{sizeof(void*) == 4 ? 0x0a40 : 0x0840, 0x4000};

/// Runs `Action` under the settings, and returns those that it leaves behind.
THostFloats RunUnder(THostFloats Settings, auto Action)
{
    const THostFloats before = THostFloats::Current();
    Settings.Install();
    Action();
    asm volatile("fwait"); // takes any trap that was left pending
    const THostFloats after = THostFloats::Current();
    before.Install();
    return after;
}

} // namespace zoravel::test

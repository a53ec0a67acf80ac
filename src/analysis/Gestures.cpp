/*
 * Turns wheel and drag distances into a new magnification or centre, without keeping any state
 * between calls.
 */
#include "analysis/Gestures.h"

#include "platform/FloatScope.h"

namespace zoravel {
namespace {

constexpr int32_t DELTA_PER_WHEEL_STEP = 12;
constexpr Extended THOUSANDTHS_PER_WHEEL_STEP = 2;
constexpr Extended THOUSANDTHS = 1000;
constexpr Extended GROWTH_PER_PIXEL = 0.001L;

} // namespace

double WheelMag(double Mag, int32_t WheelDelta)
{
    return Exactly([&] {
        // Cut towards zero: a delta of 120 makes 10 steps, and -11 to 11 make none.
        const int32_t steps = WheelDelta / DELTA_PER_WHEEL_STEP;
        const Extended change = steps * Extended{Mag} * THOUSANDTHS_PER_WHEEL_STEP;
        return static_cast<double>(Trunc(Mag * THOUSANDTHS - change) / THOUSANDTHS);
    });
}

double DragMag(double Mag, int32_t FromY, int32_t ToY)
{
    return Exactly(
        [&] { return static_cast<double>(Mag - (int64_t{FromY} - ToY) * GROWTH_PER_PIXEL * Mag); });
}

int32_t PanCenter(int32_t Center, double Mag, int32_t From, int32_t To, int32_t Max)
{
    return Exactly([&] {
        // At Mag 2, a drag from 100 to 140 takes Center 256 to 236. Clamping comes before
        // rounding, so only values in range are converted.
        const Extended moved = Divide(int64_t{From} - To, Mag) + Center;
        if (moved > Max)
            return Max;
        return moved < 0 ? 0 : static_cast<int32_t>(Round(moved));
    });
}

} // namespace zoravel

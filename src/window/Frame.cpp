/*
 * Converts between the settings of the magnification and the frame on the reference view. FrameOf
 * turns a centre and a magnification into a rectangle; ZoneAt finds which part of it the pointer
 * holds; MovedCenter and ResizedMag turn a drag back into settings. ZoneAt builds the zone's
 * number from a column and a row and DirectionOf takes it apart again, so both depend on the order
 * of TZone. No state is kept here.
 */
#include "window/Frame.h"

#include "platform/FloatScope.h"

#include <algorithm>

namespace zoravel {
namespace {

/// How far from an edge the pointer still takes hold of it.
constexpr int64_t GRIP = 4;

/// -1 on the left or top of the keypad, 1 on its right or bottom, else 0.
TPoint DirectionOf(TZone Zone)
{
    // Undoes the sum in ZoneAt: TopRight is 3, so key is 2 and the result {1, -1}. Outside has no
    // place on the keypad and must not come here.
    const int32_t key = static_cast<int32_t>(Zone) - 1;
    return {key % 3 - 1, key / 3 - 1};
}

} // namespace

TZone ZoneAt(const TRect& Frame, TPoint At)
{
    if (At.X < Frame.Left - GRIP || At.X > Frame.Right + GRIP || At.Y < Frame.Top - GRIP ||
        At.Y > Frame.Bottom + GRIP)
        return TZone::Outside;

    // On a frame so small that both edges are within reach, the first wins.
    const auto third = [](int64_t Position, int64_t First, int64_t Last) {
        if (std::abs(First - Position) <= GRIP)
            return 0;
        return std::abs(Last - Position) <= GRIP ? 2 : 1;
    };
    return static_cast<TZone>(1 + third(At.X, Frame.Left, Frame.Right) +
                              3 * third(At.Y, Frame.Top, Frame.Bottom));
}

TCursor CursorOf(TZone Zone)
{
    // Indexed by the value of TZone, so the order must follow the enum, with Outside first.
    constexpr std::array CURSORS{crDefault, crSizeNWSE, crSizeNS,   crSizeNESW, crSizeWE,
                                 crHand,    crSizeWE,   crSizeNESW, crSizeNS,   crSizeNWSE};
    return CURSORS[static_cast<size_t>(Zone)];
}

TRect TView::FrameOf(TPoint Center, double Mag) const
{
    // With Size 512, a centre of 256 and Mag 2, half is 128; in a view 200 wide the frame then
    // runs from 128 / 2.56 = 50 to 384 / 2.56 = 150.
    return Exactly([&] {
        const Extended half = Divide(Size, Mag) / 2;
        const auto toView = [&](Extended Position, int32_t Side) {
            return static_cast<int32_t>(Trunc(Position / Divide(Size, Side)));
        };
        return TRect{.Left = std::max(toView(Center.X - half, Width), 0),
                     .Top = std::max(toView(Center.Y - half, Height), 0),
                     .Right = std::min(toView(Center.X + half, Width), Width - 1),
                     .Bottom = std::min(toView(Center.Y + half, Height), Height - 1)};
    });
}

TPoint TView::MovedCenter(TPoint Center, TPoint Origin, TPoint From, TPoint To) const
{
    return Exactly([&] {
        const auto moved = [&](int32_t TPoint::*Axis, int32_t Side) {
            const int64_t position =
                Trunc(Divide(Size, Side) * (int64_t{To.*Axis} - From.*Axis) + Origin.*Axis);
            // Each axis is decided alone, so a pointer that leaves the image sideways can still
            // move the centre up and down.
            return position >= 0 && position < Size ? static_cast<int32_t>(position) : Center.*Axis;
        };
        return TPoint{moved(&TPoint::X, Width), moved(&TPoint::Y, Height)};
    });
}

std::optional<double> TView::ResizedMag(TPoint Center, TZone Zone, TPoint At) const
{
    return Exactly([&]() -> std::optional<double> {
        const auto reach = [&](int32_t TPoint::*Axis, int32_t Side) {
            return DirectionOf(Zone).*Axis * (At.*Axis - Trunc(Center.*Axis / Divide(Size, Side)));
        };
        // An edge has direction 0 on the other axis, hence reach 0 there; at a corner the larger
        // reach wins. The right edge pulled to 150 with the centre at 100 gives 50, and 200 / (2 *
        // 50) is 2.
        const int64_t half = std::max(reach(&TPoint::X, Width), reach(&TPoint::Y, Height));
        if (half <= 0)
            return std::nullopt;
        return static_cast<double>(Divide(Width, 2 * half));
    });
}

} // namespace zoravel

// The arithmetic of the frame that marks the magnified region on the reference view.
#pragma once

#include "platform/Peers.h"
#include "zoravel/Messages.h"

#include <optional>

namespace zoravel {

/// Where the pointer is, laid out like a telephone's keys with the frame as 5.
enum class TZone : int32_t {
    Outside,
    TopLeft,
    Top,
    TopRight,
    Left,
    Inside,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

inline constexpr auto crHand = static_cast<TCursor>(CUR_HAND);

TZone ZoneAt(const TRect& Frame, TPoint At);
TCursor CursorOf(TZone Zone);

/// A view of Width by Height pixels that shows a whole image of Size by Size.
struct TView {
    int32_t Width;
    int32_t Height;
    int32_t Size;

    /// The far edges count as well.
    bool Contains(TPoint At) const { return At.X >= 0 && At.X <= Width && At.Y >= 0 && At.Y <= Height; }

    TRect FrameOf(TPoint Center, double Mag) const;

    /// The image position that lies as far from `Origin` as the view position `To` from `From`.
    /// On an axis where that is off the image, `Center` stays.
    TPoint MovedCenter(TPoint Center, TPoint Origin, TPoint From, TPoint To) const;

    /// The magnification that puts the dragged edge or corner under the pointer, not yet limited.
    /// Nothing when the pointer is on or past the centre.
    std::optional<double> ResizedMag(TPoint Center, TZone Zone, TPoint At) const;
};

} // namespace zoravel

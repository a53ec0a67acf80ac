/*
 * Draws the zone markers: two stencilled pictures and two dashed vertical lines. The constructor
 * ties the object to an image and sets the kind that IsZoneMarker looks for; AnaExecute later
 * draws on that image's overlay, or returns false if it has none.
 */
#include "analysis/AnaDisp.h"

#include "platform/System.h"
#include "resources/Resources.h"

#include <array>

namespace zoravel {
namespace {

constexpr TColor GREEN = 0x00ff00;
constexpr TColor RED = 0x0000ff;

/// A magnifying glass in the middle of each outer band.
constexpr std::array<TPoint, 2> PICTURES{{{32, 236}, {460, 236}}};

constexpr size_t DASHES_PER_LINE = 10;
constexpr int32_t FIRST_DASH = 17;
constexpr int32_t DASH_LENGTH = 17;
constexpr int32_t DASH_PITCH = 51;

// Even k goes left, odd k right, so each pair shares a height. The last pair starts at 17 + 51 * 9
// = 476 and ends at 493, inside the 512 rows.
constexpr auto DASHES = [] {
    std::array<TLine, 2 * DASHES_PER_LINE> dashes{};
    for (size_t k = 0; k < dashes.size(); ++k) {
        const int32_t x = k % 2 == 0 ? ZONE_LEFT : ZONE_RIGHT;
        const int32_t y = FIRST_DASH + DASH_PITCH * static_cast<int32_t>(k / 2);
        dashes[k] = {{x, y}, {x, y + DASH_LENGTH}};
    }
    return dashes;
}();

TColor StandingOutFrom(TColor HostColor)
{
    return HostColor == GREEN ? RED : GREEN;
}

} // namespace

TAnaDisp::TAnaDisp(TImageRec* OwnImage)
{
    Kind = ZONE_MARKER_KIND;
    SubKind = ZONE_MARKER_SUBKIND;
    Image = OwnImage;
}

bool TAnaDisp::AnaExecute()
{
    if (!Image->Bitmap)
        return false;
    DrawMarkers(Image->Bitmap->Canvas());
    return true;
}

void TAnaDisp::DrawMarkers(TCanvas& Canvas)
{
    sys::DrawStencil(Canvas.Handle(), ZONE_MARKER_BITMAP, PICTURES, StandingOutFrom(Canvas.FontColor()));
    sys::DrawLines(Canvas.Handle(), DASHES, StandingOutFrom(Canvas.PenColor()));
}

} // namespace zoravel

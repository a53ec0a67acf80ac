/*
 * Confines the pointer to part of a window and remembers in FOwn the rectangle that the system
 * then reports, so that ReleaseOwn can tell this clip from another.
 */
#include "platform/CursorClip.h"

#include "platform/System.h"

#include <algorithm>

namespace zoravel {

bool TCursorClip::Confine(TWindowHandle Window, const TRect& Area, int32_t Inset)
{
    // Added in 64 bits and clamped, so extreme edges do not overflow.
    const auto sum = [](int64_t Origin, int64_t Edge, int64_t Shift) {
        return static_cast<int32_t>(std::clamp<int64_t>(Origin + Edge + Shift, INT32_MIN, INT32_MAX));
    };
    const TPoint origin = sys::ClientOrigin(Window);
    const TRect onScreen{sum(origin.X, Area.Left, Inset), sum(origin.Y, Area.Top, Inset),
                         sum(origin.X, Area.Right, -Inset), sum(origin.Y, Area.Bottom, -Inset)};
    if (!sys::SetPointerClip(&onScreen))
        return false;
    FOwn = sys::PointerClip(); // read back, because the system cuts it to the screen
    return true;
}

void TCursorClip::Release()
{
    sys::SetPointerClip(nullptr);
    FOwn.reset();
}

// With FOwn empty, the comparison fails and the clip stays.
void TCursorClip::ReleaseOwn()
{
    if (FOwn == sys::PointerClip())
        sys::SetPointerClip(nullptr);
    FOwn.reset();
}

} // namespace zoravel

#pragma once

#include "platform/Geometry.h"
#include "zoravel/Binding.h"

#include <optional>

namespace zoravel {

/// The library's hold on the pointer. The clip is shared by the whole desktop, so this remembers
/// which one is ours, and never leaves that one behind.
class TCursorClip {
public:
    TCursorClip() = default;
    ~TCursorClip() { ReleaseOwn(); }
    TCursorClip(const TCursorClip&) = delete;
    TCursorClip& operator=(const TCursorClip&) = delete;

    /// Confines the pointer to an area of a window's client area, less `Inset` on every side.
    /// False when the system refuses.
    bool Confine(TWindowHandle Window, const TRect& Area, int32_t Inset);

    /// Frees the pointer, whoever confined it.
    void Release();
    /// Frees the pointer only if the clip in force is the one that Confine set.
    void ReleaseOwn();

private:
    std::optional<TRect> FOwn;
};

} // namespace zoravel

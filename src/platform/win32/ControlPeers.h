#pragma once

#include "platform/win32/FormPeer.h"

namespace zoravel::win32 {

/// Panels, images and speed buttons are ours; the other kinds are the system's own controls.
std::unique_ptr<TPeer> CreateControlWindow(TControl& Control, TFormWindow& Form, TPeer* Parent);

} // namespace zoravel::win32

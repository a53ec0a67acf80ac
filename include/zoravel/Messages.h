// The window messages that the library addresses to HostWnd. Their results are ignored.
// A record that travels with a sent message exists only until the host returns.
#pragma once

#include "zoravel/Records.h"

#include <array>
#include <cstdint>

namespace zoravel {

/// Posted: the analysis has ended, whoever ended it. Answer with CloseAnalysis.
inline constexpr uint32_t AM_ANALYSIS_END = 0x1400;
/// Sent: lParam points to a TPaneRequest.
inline constexpr uint32_t AM_PANE_REQUEST = 0x1410;
/// Posted: wParam is the CUR_ cursor to show over the panes.
inline constexpr uint32_t AM_SET_CURSOR = 0x1415;
/// Sent: lParam points to a TPaneTable. Zone markers may have come or gone.
inline constexpr uint32_t AM_PANE_TABLE = 0x1416;

inline constexpr int32_t CUR_DEFAULT = 0;
inline constexpr int32_t CUR_HAND = 9; ///< A drag pans.
inline constexpr int32_t CUR_MAG = 26; ///< A drag magnifies.

/// What DispPixels holds when the host returns is saved as the unmagnified image.
inline constexpr int32_t STEP_BEFORE_SAVE = 1;
/// The pixels have been saved.
inline constexpr int32_t STEP_AFTER_SAVE = 3;
/// DispPixels now holds the magnified view: redraw the pane.
inline constexpr int32_t STEP_RENDERED = 4;

/// Fixed for each step, like Code, Value1 and Value2. What they mean is up to the host.
using TRequestFlags = std::array<uint8_t, 11>;

struct TPaneRequest {
    int32_t Pane;
    int32_t Reserved; ///< 0
    int32_t Step;     ///< A STEP_ value.
    int32_t Code;     ///< 2 with STEP_BEFORE_SAVE, else 9.
    int32_t Value1;   ///< 10
    int32_t Value2;   ///< 10
    std::byte Zero1[4];
    TRequestFlags Flags;
    std::byte Zero2[89];
};

/// The image of each pane, followed by the fixed values of a STEP_RENDERED request.
struct TPaneTable {
    std::array<int32_t, PANE_TABLE_SIZE> ImageNos; ///< NO_IMAGE for an empty or missing pane.
    int16_t Step;
    int16_t Code;
    int16_t Value1;
    int16_t Value2;
    std::byte Zero1[4];
    TRequestFlags Flags;
    std::byte Zero2[5];
};

ZORAVEL_FIELD(TPaneRequest, Pane, 0x00, 4);
ZORAVEL_FIELD(TPaneRequest, Reserved, 0x04, 4);
ZORAVEL_FIELD(TPaneRequest, Step, 0x08, 4);
ZORAVEL_FIELD(TPaneRequest, Code, 0x0c, 4);
ZORAVEL_FIELD(TPaneRequest, Value1, 0x10, 4);
ZORAVEL_FIELD(TPaneRequest, Value2, 0x14, 4);
ZORAVEL_FIELD(TPaneRequest, Flags, 0x1c, 11);
ZORAVEL_BINDING(sizeof(TPaneRequest) == 128);

ZORAVEL_FIELD(TPaneTable, ImageNos, 0, 100);
ZORAVEL_FIELD(TPaneTable, Step, 100, 2);
ZORAVEL_FIELD(TPaneTable, Code, 102, 2);
ZORAVEL_FIELD(TPaneTable, Value1, 104, 2);
ZORAVEL_FIELD(TPaneTable, Value2, 106, 2);
ZORAVEL_FIELD(TPaneTable, Flags, 112, 11);
ZORAVEL_BINDING(sizeof(TPaneTable) == 128);

} // namespace zoravel

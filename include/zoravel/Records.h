// The host's records. The host owns them and keeps them at the same addresses from OpenAnalysis
// until the analysis has closed. The library writes only the fields that say so.
//
// They are packed, so a field may be misaligned: copy its value rather than take its address.
#pragma once

#include "zoravel/Binding.h"
#include "zoravel/HostObjects.h"

#include <cstdint>

namespace zoravel {

/// Images are square: signed 16-bit pixels, row by row, top row first.
inline constexpr int32_t IMAGE_SIZE = 512;
inline constexpr int32_t IMAGE_PIXELS = IMAGE_SIZE * IMAGE_SIZE;

/// What a magnified view shows where it looks beyond the image.
inline constexpr int16_t OUTSIDE_PIXEL = -2000;

/// The grey of pixel value v is Lut[v + LUT_BIAS].
inline constexpr int32_t LUT_SIZE = 65535;
inline constexpr int32_t LUT_BIAS = 4096;

/// The image number of an empty pane.
inline constexpr int32_t NO_IMAGE = -1;

/// The header kind whose scale is given by pixel spacings instead of a field of view.
inline constexpr char HEADER_KIND_SPACING = 'S';

/// How many panes TPaneTable has room for.
inline constexpr int32_t PANE_TABLE_SIZE = 25;

/// One image of the series. The Disp fields describe it as it is shown, the Org fields at
/// magnification 1. Fields of view, spacings and centres share the host's unit of length.
struct [[gnu::packed]] TImageRec {
    THostBytes<0x00, 0x0c> Host1;
    int16_t* DispPixels; ///< What the host shows, or null. The library overwrites the pixels.
    THostBytes<0x10, 0x2c> Host2;
    TBitmap* Bitmap;         ///< The overlay for the zone markers, or null.
    TObjectList* AnaObjects; ///< Never null. The library adds and removes objects.
    THostBytes<0x34, 0xb4> Host3;
    uint8_t Lut[LUT_SIZE]; ///< The display table.
    THostBytes<0x100b3, 0x104fb> Host4;
    uint8_t MagActive; ///< 1: follows the magnification. Written (only ever 1) by the window.
    THostBytes<0x104fc, 0x10645> Host5;
    char DispKind;
    THostBytes<0x10646, 0x106fc> Host6;
    char PosCode1; ///< Patient position: 'H' or 'F'.
    THostBytes<0x106fd, 0x10702> Host7;
    char PosCode3; ///< 'H' or 'B'; looked at only when PosCode2 is 'T' or 'H'.
    THostBytes<0x10703, 0x1073c> Host8;
    char PosCode2; ///< 'B', 'F', 'T' or 'H'.
    THostBytes<0x1073d, 0x10744> Host9;
    int16_t DispFov; ///< Written.
    THostBytes<0x10746, 0x10748> Host10;
    int16_t DispZoom; ///< Written; in thousandths, of which the low 16 bits are kept.
    float DispSpacingX;
    THostBytes<0x1074e, 0x10752> Host11;
    float DispCenterX; ///< Written.
    float DispCenterY; ///< Written.
    THostBytes<0x1075a, 0x11066> Host12;
    int16_t Orientation; ///< 1 to 7 turn or mirror the centre's offset; any other only points y up.
    THostBytes<0x11068, 0x111d2> Host13;
    int16_t DispZoom2; ///< Written by the magnification object, with the value of DispZoom.
    THostBytes<0x111d4, 0x11645> Host14;
    char OrgKind;
    THostBytes<0x11646, 0x11744> Host15;
    int16_t OrgFov;
    int16_t OrgRecFov; ///< The field of view of the reconstruction.
    int16_t OrgZoom;   ///< In thousandths.
    float OrgSpacingX;
    float OrgSpacingY;
    float OrgCenterX;
    float OrgCenterY;
    THostBytes<0x1175a, 0x118f2> Host16;
    int16_t Matrix; ///< The side of the reconstruction, in pixels. The host's record may go on.
};

/// Takes image numbers, 0 to the image count - 1, to positions in the image list.
struct [[gnu::packed]] TImageMap {
    THostBytes<0x00, 0x08> Host;
    const int32_t* Map;
};

struct [[gnu::packed]] TPaneView {
    int32_t ImageNo; ///< Negative for none.
    THostBytes<0x04, 0x100> Host;
};

struct [[gnu::packed]] TViewInfo {
    THostBytes<0x000, 0x428> Host1;
    int32_t FormLeft; ///< Where on the screen the magnifier window opens.
    int32_t FormTop;
    THostBytes<0x430, 0x438> Host2;
    int32_t PaneCount; ///< At most the length of the pane array.
    THostBytes<0x43c, 0x764> Host3;
    TPaneView PaneViews[PANE_TABLE_SIZE]; ///< Only the first PaneCount need exist; more may follow.
};

/// An element of the pane array.
struct [[gnu::packed]] TPaneInfo {
    int32_t Left; ///< The pane's edges, in client coordinates of HostWnd.
    int32_t Top;
    int32_t Right;
    int32_t Bottom;
    THostBytes<0x10, 0x18> Host1;
    int32_t ImageNo; ///< NO_IMAGE for an empty pane.
    THostBytes<0x1c, 0x25> Host2;
    uint8_t Active; ///< 1 for an active pane.
    THostBytes<0x26, 0x30> Host3;
    int32_t MaxX; ///< The largest centre, in image pixels, that a pan over this pane may set.
    int32_t MaxY;
    THostBytes<0x38, 0x100> Host4;
};

/// Lies directly before element 0 of the pane array, at its natural alignment.
struct TPaneArrayHeader {
    int32_t RefCount; ///< Written atomically: one higher while an analysis is open.
    int32_t Length;   ///< Not read.
};

/// The first argument of OpenAnalysis. Like the event records below, it is not kept.
struct [[gnu::packed]] TAnaOpenInfo {
    TWindowHandle AppHandle; ///< Becomes the owner of the magnifier window.
    TWindowHandle HostWnd;   ///< Holds the panes and receives the messages.
    THostBytes<0x08, 0x0c> Host;
    int32_t AnaKind;    ///< For new magnification objects: 1 to 3, or they are never found again.
    int32_t AnaSubKind; ///< Likewise: anything but ZONE_MARKER_SUBKIND.
};

inline constexpr uint8_t BUTTON_LEFT = 0;

struct [[gnu::packed]] TAnaMouseDown {
    uint8_t Button; ///< Only BUTTON_LEFT acts.
    THostBytes<0x01, 0x02> Host;
    int32_t X; ///< In pixels of the displayed image.
    int32_t Y;
    int32_t Pane; ///< An index into the pane array.
};

struct [[gnu::packed]] TAnaMouseMove {
    THostBytes<0x00, 0x01> Host;
    int32_t X;
    int32_t Y;
    int32_t Pane;
};

struct [[gnu::packed]] TAnaWheel {
    THostBytes<0x00, 0x01> Host1;
    int32_t WheelDelta; ///< 120 a notch, positive forward.
    THostBytes<0x05, 0x0d> Host2;
    int32_t Pane;
    THostBytes<0x11, 0x21> Host3;
    uint8_t Handled; ///< Written while an analysis is open: 1 when the turn was applied, else 0.
};

ZORAVEL_FIELD(TImageRec, DispPixels, 0x0c, 4);
ZORAVEL_FIELD(TImageRec, Bitmap, 0x2c, 4);
ZORAVEL_FIELD(TImageRec, AnaObjects, 0x30, 4);
ZORAVEL_FIELD(TImageRec, Lut, 0xb4, 65535);
ZORAVEL_FIELD(TImageRec, MagActive, 0x104fb, 1);
ZORAVEL_FIELD(TImageRec, DispKind, 0x10645, 1);
ZORAVEL_FIELD(TImageRec, PosCode1, 0x106fc, 1);
ZORAVEL_FIELD(TImageRec, PosCode3, 0x10702, 1);
ZORAVEL_FIELD(TImageRec, PosCode2, 0x1073c, 1);
ZORAVEL_FIELD(TImageRec, DispFov, 0x10744, 2);
ZORAVEL_FIELD(TImageRec, DispZoom, 0x10748, 2);
ZORAVEL_FIELD(TImageRec, DispSpacingX, 0x1074a, 4);
ZORAVEL_FIELD(TImageRec, DispCenterX, 0x10752, 4);
ZORAVEL_FIELD(TImageRec, DispCenterY, 0x10756, 4);
ZORAVEL_FIELD(TImageRec, Orientation, 0x11066, 2);
ZORAVEL_FIELD(TImageRec, DispZoom2, 0x111d2, 2);
ZORAVEL_FIELD(TImageRec, OrgKind, 0x11645, 1);
ZORAVEL_FIELD(TImageRec, OrgFov, 0x11744, 2);
ZORAVEL_FIELD(TImageRec, OrgRecFov, 0x11746, 2);
ZORAVEL_FIELD(TImageRec, OrgZoom, 0x11748, 2);
ZORAVEL_FIELD(TImageRec, OrgSpacingX, 0x1174a, 4);
ZORAVEL_FIELD(TImageRec, OrgSpacingY, 0x1174e, 4);
ZORAVEL_FIELD(TImageRec, OrgCenterX, 0x11752, 4);
ZORAVEL_FIELD(TImageRec, OrgCenterY, 0x11756, 4);
ZORAVEL_FIELD(TImageRec, Matrix, 0x118f2, 2);

ZORAVEL_FIELD(TImageMap, Map, 0x08, 4);

ZORAVEL_FIELD(TPaneView, ImageNo, 0x00, 4);
ZORAVEL_BINDING(sizeof(TPaneView) == 256);

ZORAVEL_FIELD(TViewInfo, FormLeft, 0x428, 4);
ZORAVEL_FIELD(TViewInfo, FormTop, 0x42c, 4);
ZORAVEL_FIELD(TViewInfo, PaneCount, 0x438, 4);
ZORAVEL_FIELD(TViewInfo, PaneViews[0], 0x764, 256);

ZORAVEL_FIELD(TPaneInfo, Left, 0x00, 4);
ZORAVEL_FIELD(TPaneInfo, Top, 0x04, 4);
ZORAVEL_FIELD(TPaneInfo, Right, 0x08, 4);
ZORAVEL_FIELD(TPaneInfo, Bottom, 0x0c, 4);
ZORAVEL_FIELD(TPaneInfo, ImageNo, 0x18, 4);
ZORAVEL_FIELD(TPaneInfo, Active, 0x25, 1);
ZORAVEL_FIELD(TPaneInfo, MaxX, 0x30, 4);
ZORAVEL_FIELD(TPaneInfo, MaxY, 0x34, 4);
ZORAVEL_BINDING(sizeof(TPaneInfo) == 256);

ZORAVEL_FIELD(TPaneArrayHeader, RefCount, 0x00, 4);
ZORAVEL_FIELD(TPaneArrayHeader, Length, 0x04, 4);
ZORAVEL_BINDING(sizeof(TPaneArrayHeader) == 8);

ZORAVEL_FIELD(TAnaOpenInfo, AppHandle, 0x00, 4);
ZORAVEL_FIELD(TAnaOpenInfo, HostWnd, 0x04, 4);
ZORAVEL_FIELD(TAnaOpenInfo, AnaKind, 0x0c, 4);
ZORAVEL_FIELD(TAnaOpenInfo, AnaSubKind, 0x10, 4);

ZORAVEL_FIELD(TAnaMouseDown, Button, 0x00, 1);
ZORAVEL_FIELD(TAnaMouseDown, X, 0x02, 4);
ZORAVEL_FIELD(TAnaMouseDown, Y, 0x06, 4);
ZORAVEL_FIELD(TAnaMouseDown, Pane, 0x0a, 4);

ZORAVEL_FIELD(TAnaMouseMove, X, 0x01, 4);
ZORAVEL_FIELD(TAnaMouseMove, Y, 0x05, 4);
ZORAVEL_FIELD(TAnaMouseMove, Pane, 0x09, 4);

ZORAVEL_FIELD(TAnaWheel, WheelDelta, 0x01, 4);
ZORAVEL_FIELD(TAnaWheel, Pane, 0x0d, 4);
ZORAVEL_FIELD(TAnaWheel, Handled, 0x21, 1);

} // namespace zoravel

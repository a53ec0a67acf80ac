// Analysis objects: what stands in an image's AnaObjects, for the host to execute.
#pragma once

#include "zoravel/Records.h"

#include <cstdint>

namespace zoravel {

/// The host's rotation objects, beside which the library will not work.
inline constexpr int32_t AK_ROTATION = 110;
inline constexpr int32_t ZONE_MARKER_KIND = 2;
inline constexpr int32_t ZONE_MARKER_SUBKIND = 10;

/// The order of the virtual functions is binding. The library calls none of them; the host does.
/// An object made by the library must be destroyed before the library is unloaded.
class TAnaBase {
public:
    virtual ~TAnaBase() = default;

    /// What these five mean is up to the host. Zone markers and area objects answer 0, true, true,
    /// 0, true. A magnification object answers only the last; the others throw EAbstractError.
    virtual int32_t AnaOp0() = 0;
    virtual bool AnaOp1() = 0;
    virtual bool AnaOp2() = 0;
    virtual int32_t AnaOp3() = 0;
    virtual bool AnaOp4() = 0;

    /// Applies the object to its image; false when the image lacks what that takes.
    ///  - A magnification object writes the display header and magnifies DispPixels in place,
    ///    so put the unmagnified pixels back before each call.
    ///  - A zone marker draws on the overlay.
    ///  - An area object sets the display zoom to about 1.5, and the field of view to match.
    virtual bool AnaExecute() = 0;

    int32_t Kind = 0; ///< Kinds 1 to 3 are the library's: no object of the host's may have them.
    int32_t SubKind = 0;
    uint8_t Flag1 = 0;
    uint8_t Flag2 = 0;
    uint8_t Flag3 = 0; ///< 1 in magnification and area objects.
    uint8_t Padding = 0;
    TImageRec* Image = nullptr;
    int32_t Reserved = 0;
};

inline bool IsMagnificationObject(const TAnaBase& Object)
{
    return Object.Kind >= 1 && Object.Kind <= 3 && Object.SubKind != ZONE_MARKER_SUBKIND;
}

inline bool IsZoneMarker(const TAnaBase& Object)
{
    return Object.Kind == ZONE_MARKER_KIND && Object.SubKind == ZONE_MARKER_SUBKIND;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof" // well defined here: there is no virtual base
ZORAVEL_FIELD(TAnaBase, Kind, 4, 4);
ZORAVEL_FIELD(TAnaBase, SubKind, 8, 4);
ZORAVEL_FIELD(TAnaBase, Flag1, 12, 1);
ZORAVEL_FIELD(TAnaBase, Flag2, 13, 1);
ZORAVEL_FIELD(TAnaBase, Flag3, 14, 1);
ZORAVEL_FIELD(TAnaBase, Image, 16, 4);
ZORAVEL_FIELD(TAnaBase, Reserved, 20, 4);
ZORAVEL_BINDING(sizeof(TAnaBase) == 24);
#pragma GCC diagnostic pop

} // namespace zoravel

// The host's containers and overlay, as the few operations that the library calls on them.
// The host implements and owns them all; the library never destroys one.
#pragma once

#include <cstdint>
#include <memory>

namespace zoravel {

class TAnaBase;
struct TImageRec;

/// The images of the series. It does not change while an analysis is open.
class TList {
public:
    virtual int32_t Count() const = 0;
    /// Never null. The library has checked that 0 <= Position < Count().
    virtual TImageRec* Item(int32_t Position) const = 0;

protected:
    ~TList() = default;
};

/// The analysis objects of one image, which the list owns.
class TObjectList {
public:
    virtual int32_t Count() const = 0;
    /// Never null. 0 <= Index < Count().
    virtual TAnaBase* Item(int32_t Index) const = 0;
    /// Makes the object the last item.
    virtual void Add(std::unique_ptr<TAnaBase> Object) = 0;
    /// Takes one of the items out and destroys it. The others keep their order.
    virtual void Remove(TAnaBase* Object) = 0;

protected:
    ~TObjectList() = default;
};

/// 0x00BBGGRR. A value with a top byte other than zero names a system colour.
using TColor = uint32_t;

/// An HDC.
using TDeviceContext = void*;

/// A drawing surface. The library leaves it as it found it, except for the current position.
class TCanvas {
public:
    /// Its logical coordinates are pixels of the displayed image.
    virtual TDeviceContext Handle() = 0;
    /// The colours that the host draws in; the library picks its own to stand out from them.
    virtual TColor FontColor() const = 0;
    virtual TColor PenColor() const = 0;

protected:
    ~TCanvas() = default;
};

/// An image's overlay. Erasing it is the host's business.
class TBitmap {
public:
    virtual TCanvas& Canvas() = 0;

protected:
    ~TBitmap() = default;
};

} // namespace zoravel

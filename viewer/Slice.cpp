/*
 * Computes a synthetic chest image and keeps what a host must supply for it: source pixels,
 * display buffer, overlay and object list. The source stays as computed; Rebuild copies it to the
 * display buffer and lets the objects change that copy, and Compose turns the result into screen
 * colours.
 */
#include "Slice.h"

#include <random>

namespace viewer {

using namespace zoravel;

namespace {

constexpr int16_t FOV = 320;

// In Hounsfield units.
constexpr int32_t AIR = -1000;
constexpr int32_t LUNG = -800;
constexpr int32_t FAT = -90;
constexpr int32_t TISSUE = 40;
constexpr int32_t BLOOD = 160;
constexpr int32_t BONE = 700;

/// A chest, with bars one to four pixels wide in the heart to tell the interpolations apart.
int32_t Density(int32_t X, int32_t Y, int32_t Slice)
{
    // Tests (dx / RadiusX)² + (dy / RadiusY)² < 1 without dividing. The products need 64 bits: at
    // a corner of the image the outer ellipse gives about 4.9e9.
    const auto within = [&](int64_t CenterX, int64_t CenterY, int64_t RadiusX, int64_t RadiusY) {
        const int64_t dx = (X - CenterX) * RadiusY;
        const int64_t dy = (Y - CenterY) * RadiusX;
        return dx * dx + dy * dy < RadiusX * RadiusX * RadiusY * RadiusY;
    };
    if (!within(256, 256, 220, 165))
        return AIR;
    if (!within(256, 256, 204, 149))
        return FAT;
    if (within(256, 256, 192, 137) && !within(256, 256, 183, 128))
        return (X / 28 + Y / 36 + Slice) % 2 ? BONE : TISSUE;
    if (within(256, 345, 28, 26))
        return within(256, 345, 22, 20) ? BONE / 4 : BONE;
    // Must come before the heart, which would cover the bars. Their width grows by one each 12
    // rows: at Y = 252 it is 1 + 24 / 12 = 3.
    if (X >= 232 && X < 280 && Y >= 228 && Y < 276)
        return X / (1 + (Y - 228) / 12) % 2 ? BONE : FAT;
    if (within(260, 240, 56 - 3 * Slice, 62) || within(284, 308, 12, 12))
        return BLOOD;
    for (const int32_t lung : {146, 368})
        if (within(lung, 256, 42 + 4 * Slice, 72 + 6 * Slice))
            return within(lung - 18 + 12 * Slice, 230, 4 + Slice, 4 + Slice) ? TISSUE : LUNG;
    return TISSUE;
}

} // namespace

TSlice::TSlice(int32_t Number) : FSource(IMAGE_PIXELS), FDisplay(IMAGE_PIXELS)
{
    // Seeded from the number, so a slice looks the same in each run. The + 1 matters because this
    // generator treats a seed of 0 like 1, which would give slices 0 and 1 the same noise.
    std::minstd_rand noise(Number + 1);
    for (int32_t i = 0; i < IMAGE_PIXELS; ++i)
        FSource[i] =
            static_cast<int16_t>(Density(i % IMAGE_SIZE, i / IMAGE_SIZE, Number) + noise() % 25 - 12);
    RestorePixels();

    // The record points into this object, so a slice must stay at its address for as long as the
    // record is used.
    Record.DispPixels = FDisplay.data();
    Record.Bitmap = &FOverlay;
    Record.AnaObjects = &Objects;
    Record.MagActive = 1; // the whole series is magnified together
    Record.PosCode1 = 'H';
    Record.PosCode2 = 'B';
    Record.DispFov = Record.OrgFov = Record.OrgRecFov = FOV;
    Record.DispZoom = Record.OrgZoom = 1000;
    Record.Matrix = IMAGE_SIZE;
}

void TSlice::SetLevelAndWindow(int32_t Level, int32_t Window)
{
    // Level maps to 128 and half a window to either side reaches the ends: with 40 and 500, a
    // value of -210 gives 0 and 290 gives 256, cut to 255. Window must not be 0.
    for (int32_t i = 0; i < LUT_SIZE; ++i)
        Record.Lut[i] = static_cast<uint8_t>(std::clamp(128 + (i - LUT_BIAS - Level) * 256 / Window, 0, 255));
}

void TSlice::Rebuild()
{
    RestorePixels();
    std::ranges::fill(FOverlay.Pixels(), 0);
    for (const auto& object : Objects.Items)
        object->AnaExecute();
}

void TSlice::Compose(std::span<uint32_t> Screen) const
{
    // Multiplying by 0x010101 repeats the grey in all three colour bytes. The table is read
    // unchecked, so pixel values must stay within its range.
    std::ranges::transform(FDisplay, FOverlay.Pixels(), Screen.begin(), [&](int16_t Value, uint32_t Overlay) {
        return Overlay ? Overlay : Record.Lut[Value + LUT_BIAS] * 0x010101u;
    });
}

} // namespace viewer

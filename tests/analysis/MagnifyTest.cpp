#include "analysis/Magnify.h"
#include "support/PlainMagnify.h"
#include "support/Testing.h"

using namespace zoravel;
using namespace zoravel::test;

namespace {

constexpr std::array RESAMPLERS{MagnifyNoHokan, MagnifyFourHokan, MagnifySixteenHokan};

/// Modes count from 1. It works in place, so every test also shows that it can.
TSamples Magnified(int32_t Mode, int32_t Size, TSamples Image, double CenterX, double CenterY, double Mag)
{
    RESAMPLERS[Mode - 1](Size, -1, Image.data(), CenterX, CenterY, Mag, Image.data());
    return Image;
}

TSamples Painted(int32_t Size, auto ValueAt)
{
    TSamples image;
    for (int32_t y = 0; y < Size; ++y)
        for (int32_t x = 0; x < Size; ++x)
            image.push_back(static_cast<int16_t>(ValueAt(x, y)));
    return image;
}

} // namespace

TEST_CASE("a ramp magnified by two is truncated toward zero")
{
    const TSamples ramp = Painted(8, [](int X, int Y) { return X - 10 * Y; });
    const auto firstTwoRows = [&](int32_t Mode) {
        const TSamples view = Magnified(Mode, 8, ramp, 4, 4, 2);
        return TSamples(view.begin(), view.begin() + 16);
    };
    CHECK(firstTwoRows(1) ==
          TSamples{-18, -18, -17, -17, -16, -16, -15, -15, -18, -18, -17, -17, -16, -16, -15, -15});
    CHECK(firstTwoRows(2) ==
          TSamples{-18, -17, -17, -16, -16, -15, -15, -14, -23, -22, -22, -21, -21, -20, -20, -19});
    CHECK(firstTwoRows(3) == firstTwoRows(2));
}

TEST_CASE("the outermost rows and columns count as outside")
{
    const TSamples source = Noise(512);
    const auto showing = [&](int First, int Last, auto SourceOf) {
        return Painted(512, [&](int X, int Y) {
            const bool inside = std::min(X, Y) >= First && std::max(X, Y) <= Last;
            return inside ? source[SourceOf(Y) * 512 + SourceOf(X)] : -2000;
        });
    };
    for (const int32_t mode : {1, 2, 3}) {
        CAPTURE(mode);
        CHECK(Magnified(mode, 512, source, 256, 256, 1) == showing(1, 510, [](int K) { return K; }));
        CHECK(Magnified(mode, 512, source, 256, 256, 0.5) ==
              showing(129, 383, [](int K) { return 2 * K - 256; }));
        CHECK(Magnified(mode, 512, source, -1000, 256, 1) == TSamples(512 * 512, -2000));
    }
}

TEST_CASE("tenth steps lose one on a flat area, and exact fractions do not")
{
    for (const int16_t sign : {1, -1}) {
        const TSamples flat(64, 5 * sign);
        CHECK(Magnified(2, 8, flat, 4.35, 4.75, 1)[3 * 8 + 3] == 4 * sign);
        CHECK(Magnified(3, 8, flat, 4.35, 4.75, 1)[3 * 8 + 3] == 5 * sign);
    }
}

TEST_CASE("coordinates are added up in double from a step worked out in extended precision")
{
    const TSamples columns = Painted(512, [](int X, int) { return 10 * X; });
    CHECK(Magnified(2, 512, columns, 256, 256, 9.99)[256 * 512 + 256] / 10 == 255);
    CHECK(Magnified(1, 512, columns, 256, 256, 0.75)[256 * 512 + 103] == 510);
}

TEST_CASE("whole views match checksums worked out in exact rational arithmetic")
{
    const struct {
        double Mag;
        uint32_t Sums[3];
    } cases[] = {{0.75, {0x5862dfb1, 0x5c85cf4b, 0x2572f78d}}, {3.3, {0x853d301f, 0x922ce639, 0xa800e72b}}};
    for (const auto& [mag, sums] : cases) {
        for (const int32_t mode : {1, 2, 3}) {
            uint32_t sum = 0;
            for (const int16_t sample : Magnified(mode, 512, Noise(512), 256, 250, mag))
                sum = sum * 31 + sample;
            CHECK(sum == sums[mode - 1]);
        }
    }
}

TEST_CASE("the resamplers equal the plain formulas")
{
    const struct {
        int32_t Size;
        double CenterX, CenterY, Mag;
    } cases[] = {{2, 1, 1, 1},        {3, 1, 1, 3},         {64, 32, 32, 0.5},  {96, 48, 48, 0.75},
                 {97, 40, 60, 1.37},  {64, 0, 63, 2},       {96, 48, 48, 2.5},  {96, 48, 41, 3},
                 {96, 30.25, 7.1, 4}, {128, 64, 64, 9.99},  {128, 64, 64, 10},  {64, 32, 32, -1.5},
                 {64, 31.5, 32.2, 1}, {64, 32, 32, 0x1p18}, {1025, 80, 40, 0.9}};
    for (const auto& view : cases) {
        const int32_t size = view.Size;
        const TSamples images[] = {
            Noise(size),
            Painted(size, [](int X, int Y) { return (X / 5 * 7919 + Y / 3 * 104729) % 3 * 32767 - 32767; }),
            Painted(size, [](int X, int Y) { return 30 * X - 10 * Y; }),
            Painted(size, [](int X, int Y) { return (X + Y) % 2 ? INT16_MAX : INT16_MIN; }),
        };
        // The largest size is slow under emulation, so it gets the noise only.
        for (const TSamples& image : std::span(images).first(size > 512 ? 1 : 4)) {
            for (const int32_t mode : {1, 2, 3}) {
                INFO("size ", size, ", mag ", view.Mag, ", image ", &image - images, ", mode ", mode);
                CHECK(Magnified(mode, size, image, view.CenterX, view.CenterY, view.Mag) ==
                      PlainMagnify(mode, size, image, view.CenterX, view.CenterY, view.Mag));
            }
        }
    }
}

TEST_CASE("the pixels are the same wherever the destination lies beside or across the source")
{
    constexpr int32_t SIZE = 16, COUNT = SIZE * SIZE;
    const TSamples source = Noise(SIZE);
    for (const int32_t shift : {-COUNT, 1 - COUNT, -COUNT / 2, -1, 1, COUNT / 2, COUNT - 1, COUNT}) {
        // The mirrored view reads the source from its end.
        for (const double mag : {1.3, -1.3}) {
            for (const int32_t mode : {1, 2, 3}) {
                INFO("shift ", shift, ", mag ", mag, ", mode ", mode);
                TSamples memory(3 * COUNT);
                int16_t* src = &memory[COUNT];
                std::ranges::copy(source, src);
                RESAMPLERS[mode - 1](SIZE, SIZE, src, 9, 9, mag, src + shift);
                CHECK(TSamples(src + shift, src + shift + COUNT) ==
                      PlainMagnify(mode, SIZE, source, 9, 9, mag));
            }
        }
    }
}

TEST_CASE("bad arguments say what is wrong and leave the destination alone")
{
    constexpr double INF = std::numeric_limits<double>::infinity();
    const struct {
        int32_t Size;
        double CenterX, CenterY, Mag;
        const char* Message;
    } cases[] = {{8, 4, 4, 0, "magnification is 0"}, {1, 0, 0, 1, "size 1 is outside"},
                 {1026, 4, 4, 1, "size 1026"},       {8, INF, 4, 1, "not finite"},
                 {8, 4, NAN, 1, "not finite"},       {8, 4, 4, NAN, "not finite"},
                 {8, 4, 0x1p31, 1, "32 bits"},       {8, 4, 4, 1e-12, "32 bits"}};
    const TSamples source = Noise(8);
    for (const auto& bad : cases) {
        for (auto* resample : RESAMPLERS) {
            TSamples view(64, 77);
            CHECK_THROWS_WITH_AS(
                resample(bad.Size, bad.Size, source.data(), bad.CenterX, bad.CenterY, bad.Mag, view.data()),
                doctest::Contains(bad.Message), Exception);
            CHECK(view == TSamples(64, 77));
        }
    }
}

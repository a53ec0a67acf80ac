#include "analysis/Magnify.h"

#include "platform/FloatScope.h"
#include "zoravel/Records.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace zoravel {
namespace {

constexpr int32_t MIN_SIZE = 2;
constexpr int32_t MAX_SIZE = 1025;

template <class T>
using TTable = std::array<T, MAX_SIZE>;

// ---- Coordinates ---------------------------------------------------------------------------------

/// Where in the source each output column, or each output row, lies.
struct TAxis {
    TTable<int32_t> Position{};
    TTable<double> Fraction{};
    /// The entries that lie inside the source. They are one run, since the positions are in order.
    int32_t Begin = 0;
    int32_t End = 0;

    TAxis(int32_t Size, double Start, double Step)
    {
        // Adding up the steps lets the rounding error grow, and the pixels depend on exactly that.
        double x = Start;
        for (int32_t k = 0; k < Size; ++k) {
            if (!std::isfinite(x))
                throw EInvalidOp("Cannot magnify: a coordinate is not finite");
            if (x <= INT32_MIN - 1.0 || x >= INT32_MAX + 1.0)
                throw EInvalidOp("Cannot magnify: a coordinate does not fit 32 bits");
            Position[k] = static_cast<int32_t>(x);
            Fraction[k] = x - Position[k];
            if (Position[k] >= 1 && Position[k] <= Size - 2) {
                Begin = End == 0 ? k : Begin;
                End = k + 1;
            }
            x = static_cast<double>(Extended{x} + Step);
        }
    }
};

struct TGrid {
    TAxis Columns;
    TAxis Rows;
};

TGrid BuildGrid(int32_t Size, double CenterX, double CenterY, Extended Mag)
{
    if (Size < MIN_SIZE || Size > MAX_SIZE)
        throw EInvalidOp("Cannot magnify: the size " + std::to_string(Size) + " is outside 2 to 1025");
    if (Mag == 0)
        throw EZeroDivide("Cannot magnify: the magnification is 0");

    const int32_t half = Size / 2;
    const auto start = [&](double Center) {
        const auto magnified = static_cast<double>(Center * Mag - half);
        return static_cast<double>(magnified / Mag);
    };
    const double startX = start(CenterX);
    const auto endX = static_cast<double>((Size - 1) / Mag + startX);
    const auto step = static_cast<double>((Extended{endX} - startX) / (Size - 1));
    return {TAxis(Size, startX, step), TAxis(Size, start(CenterY), step)};
}

// ---- The two formulas, which define the interpolated samples -------------------------------------

struct TNeighbours {
    int32_t P00, P10; // upper left, upper right
    int32_t P01, P11; // lower left, lower right
};

/// [j][i] is the double nearest to i * j / 100. At some tenths the four weights add up to just under
/// 1, so that a flat area of v comes out as v - 1. Hosts may rely on that.
constexpr auto FourHokanWeights = [] {
    std::array<std::array<double, 11>, 11> weights{};
    for (int j = 0; j <= 10; ++j)
        for (int i = 0; i <= 10; ++i)
            weights[j][i] = i * j / 100.0;
    return weights;
}();

struct TTenthSteps {
    using TOffset = int32_t;

    static TOffset Offset(double Fraction) { return static_cast<int32_t>(Extended{Fraction} * 10); }
    static double AsFraction(TOffset Tenth) { return Tenth / 10.0; }

    static int16_t Sample(TNeighbours N, TOffset Tx, TOffset Ty)
    {
        const auto w = [](int32_t J, int32_t I) { return Extended{FourHokanWeights[J][I]}; };
        return static_cast<int16_t>(N.P00 * w(10 - Ty, 10 - Tx) + N.P10 * w(10 - Ty, Tx) +
                                    N.P01 * w(Ty, 10 - Tx) + N.P11 * w(Ty, Tx));
    }
};

struct TExactFractions {
    using TOffset = double;

    static TOffset Offset(double Fraction) { return Fraction; }
    static double AsFraction(TOffset Fraction) { return Fraction; }

    static int16_t Sample(TNeighbours N, Extended Fx, Extended Fy)
    {
        const int32_t across = N.P10 - N.P00;
        const int32_t twist = N.P11 + N.P00 - N.P10 - N.P01;
        const int32_t down = N.P01 - N.P00;
        if ((across | twist | down) == 0)
            return static_cast<int16_t>(N.P00);
        return static_cast<int16_t>(across * Fx + twist * Fx * Fy + down * Fy + N.P00);
    }
};

// ---- Samplers: each fills the inside columns of one output row -----------------------------------

class TNearestSampler {
public:
    TNearestSampler(const int16_t* Source, int32_t Size, const TGrid& Grid)
        : FSource(Source), FSize(Size), FGrid(Grid)
    {
    }

    void Fill(int32_t Row, TTable<int16_t>& Line)
    {
        const int32_t y = FGrid.Rows.Position[Row];
        if (std::exchange(FLastY, y) == y)
            return; // the line still holds this source row
        const int16_t* source = FSource + ptrdiff_t{y} * FSize;
        for (int32_t c = FGrid.Columns.Begin; c < FGrid.Columns.End; ++c)
            Line[c] = source[FGrid.Columns.Position[c]];
    }

private:
    const int16_t* FSource;
    int32_t FSize;
    const TGrid& FGrid;
    int32_t FLastY = -1;
};

/// Gives exactly TFormula::Sample, but evaluates it only where it has to.
///
/// Each sample is first estimated in double: across the two source rows, then down between them.
/// With 16-bit samples every intermediate is below 2^17, so an operation errs by at most 2^-37, and
/// so does a tenth or a weight that is not exact as a double. Fewer than 16 such errors lie between
/// the estimate and the formula, which therefore differ by less than 2^-33. Unless the estimate is
/// within TOLERANCE of a whole number, both truncate to the same sample.
///
/// Where both fractions are multiples of 2^-16, no intermediate of either needs more than 50 bits:
/// both are exact, and the tolerance is zero.
template <class TFormula>
class TBilinearSampler {
public:
    TBilinearSampler(const int16_t* Source, int32_t Size, const TGrid& Grid)
        : FSource(Source), FSize(Size), FGrid(Grid)
    {
        for (int32_t c = Grid.Columns.Begin; c < Grid.Columns.End; ++c) {
            FOffsetX[c] = TFormula::Offset(Grid.Columns.Fraction[c]);
            FFractionX[c] = TFormula::AsFraction(FOffsetX[c]);
            FToleranceX[c] = Tolerance(FFractionX[c]);
        }
    }

    void Fill(int32_t Row, TTable<int16_t>& Line)
    {
        const int32_t y = FGrid.Rows.Position[Row];
        const auto offsetY = TFormula::Offset(FGrid.Rows.Fraction[Row]);
        if (!Estimate(y, TFormula::AsFraction(offsetY), Line))
            return;

        // Listed without a branch first: in noise nothing predicts which samples are in doubt.
        int32_t count = 0;
        for (int32_t c = FGrid.Columns.Begin; c < FGrid.Columns.End; ++c) {
            FDoubtful[count] = c;
            count += FDoubt[c];
        }
        for (const int32_t c : std::span(FDoubtful).first(count)) {
            const int16_t* p = SourceRow(y) + FGrid.Columns.Position[c];
            Line[c] = TFormula::Sample({p[0], p[1], p[FSize], p[FSize + 1]}, FOffsetX[c], offsetY);
        }
    }

private:
    static constexpr double TOLERANCE = 0x1p-31;

    struct TAcross {
        int32_t Y = -1;
        TTable<double> Values{};
    };

    static double Tolerance(double Fraction)
    {
        const double scaled = Fraction * 0x1p16;
        return scaled == static_cast<int32_t>(scaled) ? 0 : TOLERANCE;
    }

    const int16_t* SourceRow(int32_t Y) const { return FSource + ptrdiff_t{Y} * FSize; }

    /// A source row, interpolated at every column. The last even and the last odd row are kept.
    const TTable<double>& Across(int32_t Y)
    {
        TAcross& kept = FAcross[Y % 2];
        if (std::exchange(kept.Y, Y) != Y) {
            for (int32_t c = FGrid.Columns.Begin; c < FGrid.Columns.End; ++c) {
                const int16_t* p = SourceRow(Y) + FGrid.Columns.Position[c];
                kept.Values[c] = p[0] + (p[1] - p[0]) * FFractionX[c];
            }
        }
        return kept.Values;
    }

    /// True when any sample is in doubt. Kept free of branches, so that the compiler vectorises it.
    bool Estimate(int32_t Y, double FractionY, TTable<int16_t>& Line)
    {
        const TTable<double>& upper = Across(Y);
        const TTable<double>& lower = Across(Y + 1);
        const double toleranceY = Tolerance(FractionY);
        const int32_t end = FGrid.Columns.End;
        int32_t anyDoubt = 0;
        for (int32_t c = FGrid.Columns.Begin; c < end; ++c) {
            const double estimate = upper[c] + (lower[c] - upper[c]) * FractionY;
            const double tolerance = FToleranceX[c] + toleranceY;
            const auto low = static_cast<int32_t>(estimate - tolerance);
            const auto high = static_cast<int32_t>(estimate + tolerance);
            Line[c] = static_cast<int16_t>(low);
            FDoubt[c] = high - low;
            anyDoubt |= high - low;
        }
        return anyDoubt != 0;
    }

    const int16_t* FSource;
    int32_t FSize;
    const TGrid& FGrid;
    TTable<typename TFormula::TOffset> FOffsetX{};
    TTable<double> FFractionX{};
    TTable<double> FToleranceX{};
    std::array<TAcross, 2> FAcross{};
    TTable<int32_t> FDoubt{}; // 1 or 0 for each column
    TTable<int32_t> FDoubtful{};
};

bool Overlap(const int16_t* One, const int16_t* Other, ptrdiff_t Count)
{
    return std::less{}(One, Other + Count) && std::less{}(Other, One + Count);
}

template <class TSampler>
void Magnify(int32_t Size, const int16_t* Src, double CenterX, double CenterY, double Mag, int16_t* Dst)
{
    Exactly([&] {
        const TGrid grid = BuildGrid(Size, CenterX, CenterY, Mag);

        // Copied only if need be: from a 32-bit heap the block costs about as much as the resampling.
        std::vector<int16_t> copy;
        if (const ptrdiff_t count = ptrdiff_t{Size} * Size; Overlap(Src, Dst, count))
            copy.assign(Src, Src + count);
        TSampler sampler(copy.empty() ? Src : copy.data(), Size, grid);

        TTable<int16_t> line;
        line.fill(OUTSIDE_PIXEL);
        for (int32_t row = 0; row < Size; ++row, Dst += Size) {
            if (row < grid.Rows.Begin || row >= grid.Rows.End) {
                std::fill_n(Dst, Size, OUTSIDE_PIXEL);
            } else {
                sampler.Fill(row, line);
                std::copy_n(line.begin(), Size, Dst);
            }
        }
    });
}

} // namespace

void MagnifyNoHokan(int32_t Size, int32_t /*Size2*/, const int16_t* Src, double CenterX, double CenterY,
                    double Mag, int16_t* Dst)
{
    Magnify<TNearestSampler>(Size, Src, CenterX, CenterY, Mag, Dst);
}

void MagnifyFourHokan(int32_t Size, int32_t /*Size2*/, const int16_t* Src, double CenterX, double CenterY,
                      double Mag, int16_t* Dst)
{
    Magnify<TBilinearSampler<TTenthSteps>>(Size, Src, CenterX, CenterY, Mag, Dst);
}

void MagnifySixteenHokan(int32_t Size, int32_t /*Size2*/, const int16_t* Src, double CenterX, double CenterY,
                         double Mag, int16_t* Dst)
{
    Magnify<TBilinearSampler<TExactFractions>>(Size, Src, CenterX, CenterY, Mag, Dst);
}

} // namespace zoravel

// Times the resamplers beside OpenCV's warpAffine, and a whole drag step beside bare resampler calls.
#include "analysis/Magnify.h"
#include "support/Session.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <map>

using namespace zoravel;
using namespace zoravel::test;

namespace {

// NameOf keeps four characters of each value, so no two may agree in those. At 0.75 the view spans
// 512 / 0.75, about 683 source pixels, and so reaches beyond the slice.
constexpr std::array MAGS{0.75, 1.0, 1.37, 2.0, 3.3, 9.99};
constexpr int32_t MIDDLE = IMAGE_SIZE / 2;
constexpr int32_t PANES = 25;

/// A disc of soft tissue in air, with noise everywhere.
TSamples NoisySlice()
{
    TSamples slice = Noise(IMAGE_SIZE);
    for (int32_t i = 0; i < IMAGE_PIXELS; ++i) {
        const bool body = std::hypot(i % IMAGE_SIZE - MIDDLE, i / IMAGE_SIZE - MIDDLE) < 200;
        // The remainder keeps the noise's sign and stays within 59 either way, so the disc lies in
        // -19 to 99 and the air in -1059 to -941.
        slice[i] = static_cast<int16_t>((body ? 40 : -1000) + slice[i] % 60);
    }
    return slice;
}

// The resampler is a template argument, so the loop calls it without a function pointer. Slice and
// view are made before timing starts.
template <auto Resample>
void Ours(benchmark::State& State, double Mag)
{
    const TSamples slice = NoisySlice();
    TSamples view(IMAGE_PIXELS);
    for (auto _ : State)
        Resample(IMAGE_SIZE, IMAGE_SIZE, slice.data(), MIDDLE, MIDDLE, Mag, view.data());
}

template <int Interpolation>
void OpenCv(benchmark::State& State, double Mag)
{
    TSamples pixels = NoisySlice();
    const cv::Mat slice(IMAGE_SIZE, IMAGE_SIZE, CV_16S, pixels.data());
    cv::Mat view(slice.size(), CV_16S);
    // Keeps the middle in place: at magnification 2 the view starts at 256 - 128 = 128, and view
    // pixel 256 reads 128 + 256 / 2 = 256. WARP_INVERSE_MAP says that the matrix already leads
    // from view to source.
    const double start = MIDDLE - MIDDLE / Mag;
    const cv::Matx23d toSource(1 / Mag, 0, start, 0, 1 / Mag, start);
    for (auto _ : State)
        cv::warpAffine(slice, view, toSource, view.size(), Interpolation | cv::WARP_INVERSE_MAP,
                       cv::BORDER_CONSTANT, OUTSIDE_PIXEL);
}

/// Each pane shows an image of its own, and all follow.
struct TManyPanes : TSession {
    explicit TManyPanes(double Mag) : TSession(PANES, std::vector<int32_t>(PANES))
    {
        for (int32_t pane = 0; pane < PANES; ++pane) {
            Show(pane, pane);
            std::ranges::copy(NoisySlice(), Images[pane].Pixels.begin());
        }
        // The pixels must be in place by now, since opening an analysis saves the shown images.
        Start();
        Adjust({MIDDLE, MIDDLE}, Mag);
    }
};

void DragStep(benchmark::State& State, double Mag)
{
    TManyPanes host(Mag);
    host.Press(0, 100, 100);
    for (auto _ : State) {
        host.Move(0, 100, 100); // does all the work of any other step, on the view that BareCalls has
        System.Messages.Take();
    }
}

// One iteration resamples all 25 panes, as a drag step does, so their ratio shows what the step
// costs beyond resampling.
void BareCalls(benchmark::State& State, double Mag)
{
    TManyPanes host(Mag);
    for (auto _ : State)
        for (int32_t pane = 0; pane < PANES; ++pane)
            MagnifySixteenHokan(IMAGE_SIZE, IMAGE_SIZE, ZoravelProc->SavedPixels(pane)->data(), MIDDLE,
                                MIDDLE, Mag, host.Images[pane].Pixels.data());
}

std::string NameOf(const std::string& Subject, double Mag)
{
    return Subject + "/" + std::to_string(Mag).substr(0, 4);
}

struct TRecorder : benchmark::ConsoleReporter {
    TRecorder() : ConsoleReporter(OO_Tabular) {}

    std::map<std::string, double> Times;

    void ReportRuns(const std::vector<Run>& Runs) override
    {
        ConsoleReporter::ReportRuns(Runs);
        // A later run under the same name replaces the earlier one. All benchmarks use
        // microseconds, so the unit cancels in PrintRatio.
        for (const Run& run : Runs)
            Times[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }

    // Call it after the run: Times.at throws for a name without a time. Target is only printed.
    void PrintRatio(const char* Subject, const char* Beside, double Target) const
    {
        std::printf("%-20s / %-14s", Subject, Beside);
        double product = 1;
        for (const double mag : MAGS) {
            const double ratio = Times.at(NameOf(Subject, mag)) / Times.at(NameOf(Beside, mag));
            std::printf(" %5.2f", ratio);
            product *= ratio;
        }
        // The geometric mean weighs gain and loss alike: ratios 0.5 and 2 give 1, not 1.25.
        std::printf("   geometric mean %.2f (at most %.2f)\n", std::pow(product, 1.0 / MAGS.size()), Target);
    }
};

} // namespace

int main()
{
    // Without this OpenCV could spread its work over several threads, whose time the CPU time need
    // not include.
    cv::setNumThreads(1);
    // PrintRatio looks times up by these names, so its calls below must spell them identically.
    const std::pair<const char*, void (*)(benchmark::State&, double)> subjects[] = {
        {"MagnifySixteenHokan", Ours<MagnifySixteenHokan>},
        {"MagnifyFourHokan", Ours<MagnifyFourHokan>},
        {"INTER_LINEAR", OpenCv<cv::INTER_LINEAR>},
        {"MagnifyNoHokan", Ours<MagnifyNoHokan>},
        {"INTER_NEAREST", OpenCv<cv::INTER_NEAREST>},
        {"drag step, 25 panes", DragStep},
        {"25 bare calls", BareCalls}};
    for (const double mag : MAGS)
        for (const auto& [name, subject] : subjects)
            benchmark::RegisterBenchmark(NameOf(name, mag).c_str(), subject, mag)
                ->Unit(benchmark::kMicrosecond);

    TRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);

    // The label in PrintRatio is 20 + 3 + 14 = 37 characters wide, which puts the magnifications
    // above their ratios.
    std::printf("\n%37s", "ratio of times at magnification");
    for (const double mag : MAGS)
        std::printf(" %5.2f", mag);
    std::puts("");
    recorder.PrintRatio("MagnifySixteenHokan", "INTER_LINEAR", 0.45);
    recorder.PrintRatio("MagnifyFourHokan", "INTER_LINEAR", 1.0);
    recorder.PrintRatio("MagnifyNoHokan", "INTER_NEAREST", 0.6);
    recorder.PrintRatio("drag step, 25 panes", "25 bare calls", 1.2);
}

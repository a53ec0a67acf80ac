// A host's records, for every kind of test. The bytes that belong to the host are not zero.
#pragma once

#include "viewer/Lists.h"
#include "zoravel/EntryPoints.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <random>
#include <span>
#include <string>
#include <utility>

namespace zoravel::test {

using TSamples = std::vector<int16_t>;
using viewer::THostObject;

/// Over the whole 16-bit range.
inline TSamples Noise(int32_t Size, uint32_t Seed = 1)
{
    std::minstd_rand random(Seed);
    TSamples samples(static_cast<size_t>(Size) * Size);
    for (int16_t& sample : samples)
        sample = static_cast<int16_t>(random());
    return samples;
}

template <class TRecord>
TRecord Patterned()
{
    TRecord record;
    std::memset(&record, 0xa5, sizeof record);
    return record;
}

/// A 250 mm image in an accepted position, whose grey is a sixteenth of its table index.
struct TTestImage {
    explicit TTestImage(uint32_t Seed = 1) : Source(Noise(IMAGE_SIZE, Seed)), Pixels(Source)
    {
        Rec.DispPixels = Pixels.data();
        Rec.Bitmap = nullptr;
        Rec.AnaObjects = &Objects;
        for (int32_t i = 0; i < LUT_SIZE; ++i)
            Rec.Lut[i] = static_cast<uint8_t>(i / 16);
        Rec.MagActive = 1;
        Rec.DispKind = Rec.OrgKind = 'C';
        Rec.PosCode1 = 'H';
        Rec.PosCode2 = 'B';
        Rec.DispFov = Rec.OrgFov = Rec.OrgRecFov = 250;
        Rec.DispZoom = Rec.DispZoom2 = Rec.OrgZoom = 1000;
        Rec.DispSpacingX = Rec.OrgSpacingX = Rec.OrgSpacingY = 0.5F;
        Rec.DispCenterX = Rec.DispCenterY = Rec.OrgCenterX = Rec.OrgCenterY = 0;
        Rec.Orientation = 0;
        Rec.Matrix = IMAGE_SIZE;
    }

    TTestImage(const TTestImage&) = delete;

    void AddHostObject(int32_t Kind, int32_t SubKind = 0)
    {
        Objects.Add(std::make_unique<THostObject>(Kind, SubKind));
    }

    /// Of the objects in the list, in order.
    std::string Kinds() const
    {
        std::string kinds;
        for (const auto& object : Objects.Items)
            kinds += (kinds.empty() ? "" : " ") + std::to_string(object->Kind) + "/" +
                     std::to_string(object->SubKind);
        return kinds;
    }

    const TSamples Source;
    TSamples Pixels;
    viewer::TAnaList Objects;
    TImageRec Rec = Patterned<TImageRec>();
};

/// The image list is in reverse order of the image numbers, so that only the map finds an image.
struct THost {
    /// `Shown` gives the image number of each pane. Pane 0 is active.
    explicit THost(int32_t ImageCount = 3, const std::vector<int32_t>& Shown = {0, 1})
        : FPaneBlock(sizeof(TPaneArrayHeader) + Shown.size() * sizeof(TPaneInfo))
    {
        for (int32_t imageNo = 0; imageNo < ImageCount; ++imageNo) {
            List.Items.insert(List.Items.begin(), &Images.emplace_back(imageNo + 1).Rec);
            Positions.push_back(ImageCount - 1 - imageNo);
        }
        Map.Map = Positions.data();

        const auto count = static_cast<int32_t>(Shown.size());
        View.FormLeft = 700;
        View.FormTop = 30;
        View.PaneCount = count;
        Header = new (FPaneBlock.data()) TPaneArrayHeader{.RefCount = 1, .Length = count};
        if (count > 0)
            Panes = {reinterpret_cast<TPaneInfo*>(Header + 1), Shown.size()};
        for (int32_t index = 0; TPaneInfo & pane : Panes) {
            pane = Patterned<TPaneInfo>();
            pane.Left = 100 * index;
            pane.Top = 10;
            pane.Right = pane.Left + 90;
            pane.Bottom = 110;
            pane.Active = index == 0;
            pane.MaxX = pane.MaxY = IMAGE_SIZE - 1;
            Show(index, Shown[index]);
            ++index;
        }

        Info.AppHandle = &Info; // any two distinct values do for the in-memory backend
        Info.HostWnd = &View;
        Info.AnaKind = 1;
        Info.AnaSubKind = 7;
    }

    THost(const THost&) = delete;

    void Show(int32_t Pane, int32_t ImageNo)
    {
        Panes[Pane].ImageNo = ImageNo;
        if (Pane < PANE_TABLE_SIZE)
            View.PaneViews[Pane].ImageNo = ImageNo;
    }

    template <class TResult, class TFirst>
    TResult Call(TEntryPoint<TResult, TFirst>* Entry, std::type_identity_t<TFirst>* First = nullptr)
    {
        return Entry(First, &List, &View, Panes.data(), Header->Length - 1, &Map, nullptr);
    }

    std::deque<TTestImage> Images; ///< By image number.
    viewer::TImageList List;
    std::vector<int32_t> Positions;
    TImageMap Map = Patterned<TImageMap>();
    TViewInfo View = Patterned<TViewInfo>();
    TPaneArrayHeader* Header;
    std::span<TPaneInfo> Panes;
    TAnaOpenInfo Info = Patterned<TAnaOpenInfo>();

private:
    std::vector<std::byte> FPaneBlock;
};

template <class TEvent>
TEvent PointerEvent(int32_t Pane, int32_t X, int32_t Y)
{
    auto event = Patterned<TEvent>();
    event.Pane = Pane;
    event.X = X;
    event.Y = Y;
    if constexpr (std::is_same_v<TEvent, TAnaMouseDown>)
        event.Button = BUTTON_LEFT;
    return event;
}

inline TAnaWheel WheelEvent(int32_t Pane, int32_t Delta)
{
    auto event = Patterned<TAnaWheel>();
    event.Pane = Pane;
    event.WheelDelta = Delta;
    return event;
}

/// A message to the host in a word, such as "step4:1" or "cursor9".
inline std::string Describe(uint32_t Message, intptr_t Value, const void* Record)
{
    switch (Message) {
    case 0x1400: return "end";
    case 0x1410: {
        const auto& request = *static_cast<const TPaneRequest*>(Record);
        return "step" + std::to_string(request.Step) + ":" + std::to_string(request.Pane);
    }
    case 0x1415: return "cursor" + std::to_string(Value);
    case 0x1416: return "table";
    default: return "unknown";
    }
}

/// Words, in the order in which they came.
class TLog {
public:
    void Add(const std::string& Word) { FText += (FText.empty() ? "" : " ") + Word; }
    /// All since the last call.
    std::string Take() { return std::exchange(FText, {}); }

private:
    std::string FText;
};

} // namespace zoravel::test

/*
 * Checks the bands that choose the mouse mode, the marker objects that the form keeps in the
 * images' lists, and the pane table that it sends to the host.
 */
#include "support/Session.h"
#include "support/Testing.h"

using namespace zoravel;
using namespace zoravel::test;

TEST_CASE_FIXTURE(TStarted, "the marker lines belong to the middle band")
{
    // The middle band is 84 to 428, both included. The repeated 428 shows that the cursor is sent
    // again even when the band stays the same.
    for (const int32_t x : {-1, 83, 84, 428, 428, 429})
        Form().SelectModeByPosition(x);
    CHECK(System.Messages.Take() == "cursor26 cursor26 cursor9 cursor9 cursor9 cursor26");
    CHECK(Form().FMouseMode == MM_MAG);
}

TEST_CASE_FIXTURE(TStarted, "every image with MagActive gets one marker, and only markers are removed")
{
    for (const auto& [kind, subKind] : {std::pair{2, 10}, {2, 10}, {5, 10}})
        Images[0].AddHostObject(kind, subKind);
    Images[1].Rec.MagActive = 0;
    Images[2].Rec.MagActive = 2; // and not shown
    Form().AddZoneMarkers();
    // Image 0 already holds two markers of kind 2/10, so it gets no third.
    CHECK(Images[0].Kinds() == "1/7 2/10 2/10 5/10");

    Form().RenewZoneMarkers();
    // Renewing removes both old markers and appends one; 5/10 stays, as the sub-kind alone does
    // not make a marker.
    CHECK(Images[0].Kinds() == "1/7 5/10 2/10");
    CHECK(Images[1].Kinds() == "1/7");
    CHECK(Images[2].Kinds() == "1/7 2/10");
    CHECK(Images[2].Objects.Item(1)->Image == &Images[2].Rec);
}

TEST_CASE("the pane table holds the first 25 panes, and a fixed tail")
{
    TSession host(1, std::vector<int32_t>(40, 0));
    host.Start();
    host.View.PaneViews[0].ImageNo = 7;
    host.View.PaneViews[2].ImageNo = -5;
    struct {
        std::array<int32_t, 25> ImageNos;
        std::array<uint8_t, 28> Tail;
    } sent{};
    System.OnSend = [&](uint32_t, const void* Record) { std::memcpy(&sent, Record, 128); };

    // With 4 panes the table holds 7, 0, -1, 0 and then -1 to the end; a negative image number
    // such as -5 is sent as -1. The tail is the same for each count.
    for (const int32_t count : {0, 4, 40}) {
        host.View.PaneCount = count;
        host.Form().SendPaneTable();
        std::array<int32_t, 25> expected{7, 0, -1};
        std::fill(expected.begin() + std::min(count, 25), expected.end(), -1);
        CHECK(sent.ImageNos == expected);
        CHECK(sent.Tail ==
              std::array<uint8_t, 28>{4, 0, 9, 0, 10, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1});
    }
}

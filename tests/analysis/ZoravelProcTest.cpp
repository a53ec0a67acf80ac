#include "support/PlainMagnify.h"
#include "support/Session.h"
#include "support/Testing.h"

using namespace zoravel;
using namespace zoravel::test;

TEST_CASE("the field of view limits a magnification, even beyond its own range")
{
    const struct {
        int32_t Size;
        double Value, Limited;
    } cases[] = {{0, 0, 1},
                 {0, 0.3, 0.5},
                 {0, 12, 9.99},
                 {498, 1, 1},
                 {499, 1, 499 / 499.5},
                 {512, 1, 512 / 499.5},
                 {20, 1, 20 / 19.5},
                 {21, 1, 1},
                 {100, 5, 100 / 19.5},
                 {195, 9.99, 10},
                 {200, 9.99, 9.99},
                 {250, 0.5, 250 / 499.5},
                 {249, 0.5, 0.5}};
    for (const auto& [size, value, limited] : cases)
        CHECK(TZoravelProc::LimitMag(size, value) == limited);
}

TEST_CASE("each shown image is saved once, as the host leaves it after the first request")
{
    TSession host(4, {1, NO_IMAGE, 0, 1, 2});
    host.Images[2].Rec.DispPixels = nullptr;
    System.OnSend = [&](uint32_t Message, const void* Record) {
        if (Message == AM_PANE_REQUEST)
            host.Images[1].Pixels[0] = static_cast<int16_t>(static_cast<const TPaneRequest*>(Record)->Step);
    };
    host.Call(OpenAnalysis, &host.Info);
    CHECK(System.Messages.Take() == "step1:0 step3:0 step1:2 step3:2 cursor9");
    CHECK(ZoravelProc->SavedPixels(1)->front() == 1);
    CHECK(std::ranges::equal(*ZoravelProc->SavedPixels(0), host.Images[0].Source));

    host.Show(1, 3);
    System.OutOfMemory = true;
    CHECK(host.Call(ChangeImage) == 0);
    CHECK(System.Messages.Take() == "table");
    System.OutOfMemory = false;
    host.Call(ChangeImage);
    CHECK(System.Messages.Take() == "step1:1 step3:1 table");
}

TEST_CASE("pane requests are laid out byte for byte")
{
    TSession host(1, {NO_IMAGE, NO_IMAGE, 0});
    using TBytes = std::array<uint8_t, 128>;
    std::vector<TBytes> sent;
    System.OnSend = [&](uint32_t, const void* Record) {
        sent.push_back(*static_cast<const TBytes*>(Record));
    };
    host.Start();
    ZoravelProc->RenderPanes();
    // clang-format off
    CHECK(sent == std::vector<TBytes>{
        {2,0,0,0, 0,0,0,0, 1,0,0,0, 2,0,0,0, 10,0,0,0, 10,0,0,0, 0,0,0,0, 0,0,1,0,0,0,0,0,0,1,0},
        {2,0,0,0, 0,0,0,0, 3,0,0,0, 9,0,0,0, 10,0,0,0, 10,0,0,0, 0,0,0,0, 0,0,1,1,1,1,1,1,1,0,1},
        {2,0,0,0, 0,0,0,0, 4,0,0,0, 9,0,0,0, 10,0,0,0, 10,0,0,0, 0,0,0,0, 0,0,0,1,1,1,1,1,1,0,0}});
    // clang-format on
}

TEST_CASE("settings go to the images that follow, headers to those shown, pixels to those that are both")
{
    TSession host(4, {0, 1, 2, 1});
    host.Images[1].Rec.OrgFov = 30;
    host.Images[2].Rec.MagActive = 2; // only 1 follows
    host.Images[3].Rec.Orientation = -2;
    host.Start();
    host.Images[2].Rec.DispFov = 1;
    host.Ana().CenterX = 100;
    host.Ana().Mag = 3;
    host.Ana().Interpolation = INTERP_NONE;
    ZoravelProc->ApplySettings(&host.Ana());
    ZoravelProc->RenderPanes();

    CHECK(System.Messages.Take() == "step4:0 step4:1 step4:3");
    CHECK(ZoravelProc->CurAna == &host.Ana(1));
    CHECK(host.Images[1].Pixels == PlainMagnify(1, 512, host.Images[1].Source, 100, 256, 30 / 19.5));
    CHECK(+host.Images[1].Rec.DispFov == 20);

    CHECK(host.Ana(2).Mag == 1);
    CHECK(+host.Images[2].Rec.DispFov == 250);
    CHECK(host.Images[2].Pixels == host.Images[2].Source);

    CHECK(host.Ana(3).Mag == 3);
    CHECK(host.Ana(3).Orientation == -2);
    CHECK(+host.Images[3].Rec.DispZoom == 1000);
}

TEST_CASE("the last magnification object of a list counts")
{
    TTestImage image;
    image.AddHostObject(4);
    CHECK(TZoravelProc::FindAnaObj(&image.Rec) == nullptr);
    image.Objects.Add(std::make_unique<TZoravel>(nullptr, 1, 0));
    image.Objects.Add(std::make_unique<TZoravel>(nullptr, 3, 0));
    image.AddHostObject(2, 10);

    CHECK(&TZoravelProc::GetOrCreateAnaObj(image.Rec, 2, 0) == image.Objects.Item(2));
    CHECK(TZoravelProc::FindAnaObj(&image.Rec) == image.Objects.Item(2));
    CHECK(image.Objects.Item(1)->Image == &image.Rec);
    CHECK(image.Kinds() == "4/0 1/0 3/0 2/10");
}

/*
 * Runs a whole session under different floating-point settings and compares everything it
 * produced: pixels, header bytes and texts. RunUnder installs the first settings and returns those
 * in force at the end, which shows whether the host's own were left in place. The second test does
 * the same for a calculation that ends in an exception.
 */
#include "support/HostFloats.h"
#include "support/Session.h"
#include "support/Testing.h"

using namespace zoravel;
using namespace zoravel::test;

namespace {

struct TOutcome {
    TSamples Pixels;
    std::vector<uint8_t> Header;
    std::string Texts;

    bool operator==(const TOutcome&) const = default;
};

/// Goes through every kind of arithmetic. The host switches to `Later` while it handles a message.
TOutcome Analyse(THostFloats First, THostFloats Later)
{
    TSession host;
    host.Images[1].Rec.Orientation = 5;
    // Only the message for a finished rendering switches the settings, so the work before and
    // after it runs under different ones.
    System.OnSend = [&](uint32_t, const void* Record) {
        if (static_cast<const TPaneRequest*>(Record)->Step == STEP_RENDERED)
            Later.Install();
    };
    const THostFloats left = RunUnder(First, [&] {
        host.Start();
        host.Enter(host.Form().MagEdit, "0.98");
        host.Form().MouseWheel(11);
        host.Enter(host.Form().FovEdit, "333");
        host.Press(1, 100, 100);
        host.Move(1, 133, 71);
        // Set directly, so that the next move magnifies where the one before it panned.
        host.Form().FMouseMode = MM_MAG;
        host.Move(1, 133, 78);
        std::unique_ptr<TAnaBase>(CreateAnaObj(nullptr, nullptr))->AnaExecute();
    });
    // The host's last choice must stand: putting back the settings from the start would undo a
    // change it made in between.
    CHECK(left == Later);
    // The header is compared as raw bytes from DispKind to the end of the record; the fields
    // before it are left out.
    const auto* record = reinterpret_cast<const uint8_t*>(&host.Images[1].Rec);
    return {host.Images[1].Pixels,
            {record + offsetof(TImageRec, DispKind), record + sizeof(TImageRec)},
            host.Texts()};
}

} // namespace

TEST_CASE("results do not depend on the host's floating-point settings, which stay the host's")
{
    const THostFloats usual = THostFloats::Current();
    const TOutcome expected = Analyse(usual, usual);
    CHECK(Analyse(HOSTILE_FLOATS, HOSTILE_FLOATS) == expected);
    CHECK(Analyse(usual, DOUBLE_PRECISION) == expected);
}

TEST_CASE("the host has its settings back after an exception")
{
    TTestImage image;
    TZoravel ana(&image.Rec, 1, 0);
    // The zero zoom is what makes the run raise EZeroDivide.
    image.Rec.OrgZoom = 0;
    bool raised = false;
    // The exception is caught inside the call, so the settings are read after unwinding, when they
    // must be the host's again.
    const THostFloats left = RunUnder(HOSTILE_FLOATS, [&] {
        try {
            ana.AnaExecute();
        } catch (const EZeroDivide&) {
            raised = true;
        }
    });
    CHECK(raised);
    CHECK(left == HOSTILE_FLOATS);
}

/*
 * Stands in for the operating system: the library's calls into zoravel::sys and its peers end
 * here, and are written to the shared System or to a peer's own fields. Tests set System's
 * switches and callbacks first, act, and then read the logs. Nothing is freed behind a test's
 * back, since posted releases wait for Pump.
 */
#include "support/MemoryBackend.h"

#include "platform/Application.h"
#include "platform/System.h"
#include "resources/Resources.h"

#include <map>

// Only the saved copies are allocated this way.
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept
{
    // Replaces the nothrow form for the whole test program; the plain form is left alone, so
    // OutOfMemory does not disturb the tests' own containers.
    return zoravel::test::System.OutOfMemory ? nullptr : operator new(Size);
}

namespace zoravel::test {

void TMemorySystem::Pump()
{
    // The flag is cleared before the forms are freed, so a release posted meanwhile waits for the
    // next Pump.
    if (std::exchange(ReleasePosted, false))
        Application.FreeClosedForms();
}

void TMemoryPeer::DrawDib(const TDibInfo& Info, const uint8_t* Pixels)
{
    // Height is negative for rows stored top down, hence the minus: width 4 and height -2 give 8
    // bytes, one per pixel.
    Drawn.Gray.assign(Pixels, Pixels + Info.Header.Width * -Info.Header.Height);
    Drawn.Rectangle.reset();
}

std::unique_ptr<TPeer> TMemoryFormPeer::CreatePeer(TControl& Control, TPeer*)
{
    auto peer = std::make_unique<TMemoryPeer>();
    peer->Content = Control.Layout.Text;
    return peer;
}

void TMemoryFormPeer::ShowHelp(std::string_view File, uint32_t Context)
{
    System.Help.Add(std::string(File) + ":" + std::to_string(Context));
}

} // namespace zoravel::test

namespace zoravel::sys {

using namespace test;

void PostToHost(TWindowHandle Window, uint32_t Message, int32_t Value)
{
    // No record goes along, so a step message, whose record Describe reads, has to go through
    // SendToHost.
    if (Window == System.HostWnd)
        System.Messages.Add(Describe(Message, Value, nullptr));
}

void SendToHost(TWindowHandle Window, uint32_t Message, const void* Record)
{
    if (Window != System.HostWnd)
        return;
    // Logged before the callback runs, so messages that the callback causes come after this one.
    System.Messages.Add(Describe(Message, 0, Record));
    if (System.OnSend)
        System.OnSend(Message, Record);
}

std::string LoadResString(TStringId Id)
{
    const std::map<TStringId, std::string> texts{
#define STRING(Name, Id, Text) {Name, Text},
#include "resources/Strings.def"
    };
    return texts.at(Id);
}

bool SetPointerClip(const TRect* Area)
{
    // A refusal keeps the old clip, but a null Area still frees the pointer to the whole screen,
    // even though the result is then false.
    if (!System.RefusesClip || !Area)
        System.Clip = Area ? *Area : SCREEN;
    return !System.RefusesClip;
}

TAnswer ShowBox(TWindowHandle, const std::string& Text, const std::string&, TBoxStyle Style)
{
    System.Boxes.Add((Style == TBoxStyle::Error ? "error[" : "[") + Text + "]");
    if (System.DuringBox)
        System.DuringBox();
    // Read after DuringBox, so the callback can still choose the answer.
    return System.Answer;
}

// clang-format off
std::string DecimalSeparator() { return System.Separator; }
void Beep(uint32_t) { ++System.Beeps; }
int32_t ScreenHeight() { return SCREEN.Bottom; }
TPoint ClientOrigin(TWindowHandle Window) { return Window == System.HostWnd ? HOST_ORIGIN : TPoint{}; }
TRect PointerClip() { return System.Clip; }
std::unique_ptr<TFormPeer> CreateFormPeer(TForm&, TWindowHandle) { return std::make_unique<TMemoryFormPeer>(); }

// Only the real system can show whether these work: see tests/dll.
void DrawStencil(TDeviceContext, const char*, std::span<const TPoint>, TColor) {}
void DrawLines(TDeviceContext, std::span<const TLine>, TColor) {}
std::vector<TWindowHandle> NormalizeAllTopMosts(TWindowHandle) { return {}; }
void RestoreTopMosts(const std::vector<TWindowHandle>&) {}
// clang-format on

} // namespace zoravel::sys

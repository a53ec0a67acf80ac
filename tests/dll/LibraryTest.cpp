#include "dll/RealHost.h"
#include "support/Testing.h"

using namespace zoravel;
using namespace zoravel::test;

namespace {

struct TCallResult {
    uint32_t Value;
    uint32_t SlotsLeft;
};

/// Pushes seven slots, all with the same value, and sees how many of them the function leaves.
[[gnu::noinline]] TCallResult CallWithSevenSlots(FARPROC Function, void* Slot)
{
    uint32_t value = 0;
    uint32_t bytesLeft = 0;
    asm volatile("mov %%esp, %%esi; .rept 7; push %%edx; .endr; call *%%ecx; xchg %%esp, %%esi; neg %%esi; "
                 "add %%esp, %%esi"
                 : "=a"(value), "=&S"(bytesLeft), "+c"(Function), "+d"(Slot)
                 :
                 : "memory", "cc");
    return {value, bytesLeft / 4};
}

const IMAGE_EXPORT_DIRECTORY& ExportsOf(HMODULE Module)
{
    const auto* base = reinterpret_cast<const char*>(Module);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS32*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    return *reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
        base + headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
}

/// Every window of the magnifier, and every font that they use.
std::vector<HANDLE> HandlesOf(HWND Window)
{
    std::vector<HANDLE> handles{Window};
    if (const auto font = reinterpret_cast<HANDLE>(SendMessageW(Window, WM_GETFONT, 0, 0)))
        handles.push_back(font);
    for (HWND child = GetWindow(Window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        std::ranges::copy(HandlesOf(child), std::back_inserter(handles));
    return handles;
}

/// The system does not count them for us, so every slot of its handle table is asked.
int CountGdiObjects()
{
    int count = 0;
    for (uintptr_t index = 1; index <= 0xffff; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

} // namespace

TEST_CASE_FIXTURE(TRealHost,
                  "exactly the thirty entry points are exported, and each takes its slots off the stack")
{
    constexpr int ANY = -1;
    struct TExport {
        std::string Name;
        int Result = 1; // without an open analysis
        uint32_t Slots = 7;
    };
    std::vector<TExport> exports{
        {"GetVersionNo", ANY, 1}, {"OpenAnalysis"},    {"CloseAnalysis"},   {"StartAnalysis", 0},
        {"ChangeImage", 0},       {"ChangeLevWin", 0}, {"ImageMouseOn", 0}, {"ImageMouseMove", 0},
        {"ImageMouseOff", 0},     {"ImageWheel", 0},   {"ImageClick"},      {"ImageDblClick"},
        {"SuspendReq"},           {"ResumeReq"},       {"GetNowImage", 0},  {"EditOpenAna", 0},
        {"CreateAnaObj", 0, 2},   {"KeyPress", ANY},   {"KeyDown", 0},      {"KeyUp", ANY}};
    for (int n = 1; n <= 10; ++n)
        exports.push_back({(n < 10 ? "CallBack0" : "CallBack") + std::to_string(n)});
    CHECK(ExportsOf(Module()).NumberOfFunctions == 30);
    CHECK(ExportsOf(Module()).NumberOfNames == 30);

    Start(); // so that OpenAnalysis reads no slot; CloseAnalysis comes next
    char buffer[] = "########";
    for (int ordinal = 30; const auto& [name, result, slots] : exports) {
        const std::string current = name;
        CAPTURE(current);
        const FARPROC function = GetProcAddress(Module(), MAKEINTRESOURCEA(ordinal--));
        REQUIRE((function && function == GetProcAddress(Module(), name.c_str())));
        const TCallResult call = CallWithSevenSlots(function, buffer);
        CHECK(call.SlotsLeft == 7 - slots);
        const bool whole = name == "GetNowImage" || name == "EditOpenAna" || name == "ChangeImage";
        if (result != ANY)
            CHECK((whole ? call.Value : call.Value & 0xff) == result);
    }
    CHECK(std::string(buffer) == "1.0.3.1#");
}

TEST_CASE_FIXTURE(TRealHost,
                  "the host catches the library's exceptions by type, and reaches its objects by slot")
{
    Images[1].Rec.PosCode1 = 'X';
    CHECK(CALL(OpenAnalysis, &Info));
    CHECK_THROWS_WITH_AS(CALL(StartAnalysis), "KZV Error HF or HB or XiHvIW", EDataUnCorrect);
    CHECK_THROWS_AS(Images[0].Objects.Item(0)->AnaOp0(), EAbstractError);

    const std::unique_ptr<TAnaBase> area(ENTRY_POINT(*this, CreateAnaObj)(nullptr, nullptr));
    using TOperation = uint8_t(__fastcall*)(TAnaBase*); // the object goes in ECX, as for a method
    const TOperation* slots = *reinterpret_cast<TOperation**>(area.get()) + 2; // the destructor takes two
    for (int slot = 0; const int answer : {0, 1, 1, 0, 1, 1}) {
        CHECK(+Images[0].Rec.DispZoom == 1000);
        CHECK(slots[slot++](area.get()) == answer);
    }
    CHECK(+Images[0].Rec.DispZoom == 1497);
}

TEST_CASE_FIXTURE(TRealHost, "two hundred windows leave no window and no drawing object behind")
{
    const auto openAndClose = [&] {
        Start();
        const std::vector<HANDLE> handles = HandlesOf(Magnifier());
        REQUIRE(handles.size() == 23 + 16);
        CALL(CloseAnalysis);
        Pump();
        REQUIRE(std::ranges::none_of(handles, [](HANDLE Handle) {
            return IsWindow(static_cast<HWND>(Handle)) || GetObjectType(Handle) == OBJ_FONT;
        }));
    };
    openAndClose(); // the system fills its caches
    const int before = CountGdiObjects();
    const HPEN pen = CreatePen(PS_SOLID, 1, 0);
    REQUIRE(CountGdiObjects() == before + 1);
    DeleteObject(pen);

    for (int round = 0; round < 200; ++round)
        openAndClose();
    CHECK(CountGdiObjects() == before);

    // A window that goes down with its owner never gets the message that frees its form.
    const auto closeAndDestroyOwner = [&] {
        Info.AppHandle = CreateAppWindow();
        Start();
        CALL(CloseAnalysis);
        DestroyWindow(static_cast<HWND>(Info.AppHandle));
        return CountGdiObjects();
    };
    const int withOneForm = closeAndDestroyOwner();
    for (int round = 0; round < 3; ++round)
        CHECK(closeAndDestroyOwner() == withOneForm);
}

TEST_CASE("the library can be unloaded and loaded again, also after the host's window took ours with it")
{
    for (const bool hostWindowFirst : {true, false}) {
        HMODULE module = nullptr;
        HCURSOR hand = nullptr;
        {
            TRealHost host;
            module = host.Module();
            host.Start();
            host.Point(REFERENCE_VIEW);
            hand = GetCursor();
            ICONINFO info{};
            REQUIRE(GetIconInfo(hand, &info));
            CHECK(TPoint(info.xHotspot, info.yHotspot) == TPoint{9, 14});
            DeleteObject(info.hbmMask);
            host.Point(POS_X);
            if (hostWindowFirst) {
                DestroyWindow(host.AppWindow);
                host.Call(ENTRY_POINT(host, ChangeLevWin));
            }
        }
        WNDCLASSW ownClass;
        ICONINFO info;
        CHECK(GetModuleHandleW(L"ZoravelLib.dll") == nullptr);
        CHECK(TRealHost::Magnifier() == nullptr);
        CHECK_FALSE(GetClassInfoW(module, L"ZoravelWindow", &ownClass));
        CHECK_FALSE(GetIconInfo(hand, &info));
    }
}

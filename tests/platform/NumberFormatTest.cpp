/*
 * Checks the text form of numbers and the strict reading of whole numbers. Only the first case
 * needs a session, whose end restores the separator.
 */
#include "platform/NumberFormat.h"
#include "support/Session.h"
#include "support/Testing.h"

using namespace zoravel;
using namespace zoravel::test;

TEST_CASE_FIXTURE(TSession, "numbers are written with three digits or three decimals")
{
    CHECK(FormatInt(5) == "005");
    CHECK(FormatInt(-12) == "-012");
    CHECK(FormatInt(-2560) == "-2560");
    CHECK(FormatFixed(0.5) == "0.500");
    CHECK(FormatFixed(9.9996) == "10.000");
    System.Separator = ",";
    CHECK(FormatFixed(1.5) == "1,500");
}

TEST_CASE("whole numbers are read in decimal or hexadecimal, or not at all")
{
    const std::pair<const char*, int32_t> cases[] = {
        {"  -012", -12}, {"+7", 7}, {"$1f", 31}, {"X10", 16}, {"-0xA", -10}, {"-2147483648", INT32_MIN}};
    for (const auto& [text, value] : cases)
        CHECK(StrToIntDef(text, 99) == value);
    // The default 99 marks a refusal. 4294967396 is 2^32 + 100, so a reader that wrapped would
    // return 100 and be caught.
    for (const char* text : {"", " ", "-", "$", "0x", "1 ", "1.5", "+-1", "- 1", "2147483648", "4294967396"})
        CHECK(StrToIntDef(text, 99) == 99);
}

/*
 * Pins down how StrToFloatEx reads typed numbers: which characters it drops, what it refuses, and
 * which decimal separators it takes.
 */
#include "analysis/KzvT.h"
#include "support/Session.h"
#include "support/Testing.h"

using namespace zoravel;
using namespace zoravel::test;

TEST_CASE_FIXTURE(TSession, "stray characters are dropped from a number")
{
    // Dropping happens before reading, so "1e3" loses its e and becomes 13, and "1,5" becomes 15.
    const std::pair<const char*, double> cases[] = {{" 1.5 ", 1.5}, {"x1.5", 1.5}, {"1,5", 15},   {"1e3", 13},
                                                    {"2.5５", 2.5}, {"1.", 1},     {".5", 0.5},   {".", 0},
                                                    {"+5", 5},      {"-5", -5},    {"9.99", 9.99}};
    for (const auto& [text, value] : cases)
        CHECK(KzvT.StrToFloatEx(text) == value);
    // Negative zero equals zero, so only the sign bit can tell them apart.
    CHECK(std::signbit(KzvT.StrToFloatEx("-.")));

    // The last text has digits only, but 400 nines exceed the range of a double.
    for (const std::string& text :
         std::vector<std::string>{"", "abc", "+", "+-5", "5-", "1.2.3", std::string(400, '9')})
        CHECK_THROWS_WITH_AS(KzvT.StrToFloatEx(text), (text + " is Not Float").c_str(), ETableReadError);
}

TEST_CASE_FIXTURE(TSession, "under another decimal separator, both it and the point are read")
{
    for (const std::string separator : {",", "٫"}) {
        System.Separator = separator;
        CHECK(KzvT.StrToFloatEx("1" + separator + "500") == 1.5);
        CHECK(KzvT.StrToFloatEx("1.5") == 1.5);
        // The separator and the point count as the same mark, so this text has two of them and is
        // refused like "1.2.3".
        CHECK_THROWS_AS(KzvT.StrToFloatEx("1" + separator + "2.3"), ETableReadError);
    }
}

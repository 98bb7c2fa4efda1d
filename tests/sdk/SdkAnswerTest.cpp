// The answer code's number: the whole 32-bit range and nothing beyond it.
#include <gtest/gtest.h>

#include <optional>

#include "sdk/SdkAnswer.h"

namespace {

TEST(ParseAnswerCode, TakesEvery32BitDecimalAndRejectsTheRest) {
    struct Case {
        const char* text;
        // Empty means the text must be rejected.
        std::optional<int> code;
    };
    // The lowest value is written as a subtraction because 2147483648 does not fit an int.
    const Case cases[] = {
        {"2097154", 2097154},      {"+7", 7},           {"-0", 0},
        {"\t12 ", 12},             {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},        {"-2147483649", {}}, {"99999999999999999999", {}},
        {"", {}},                  {" ", {}},           {"-", {}},
        {"12a", {}},               {"1 2", {}},         {"0x10", {}},
    };
    for (const Case& c : cases) {
        // Stays empty when the parser throws SdkAnswerError, matching an empty expected code;
        // another exception type would escape and fail the test.
        std::optional<int> got;
        try {
            got = ParseAnswerCode(c.text);
        } catch (const SdkAnswerError&) {
        }
        EXPECT_EQ(got, c.code) << '"' << c.text << '"';
    }
}

}  // namespace

// Times and rates print as the game prints a single-precision value.
#include <gtest/gtest.h>

#include "core/FloatText.h"

TEST(FloatText, PrintsTheShortestTextThatReadsBackTheSameValue) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {11.4f, "11.4"}, {3.0f, "3"},     {0.5f, "0.5"},        {30.3f, "30.3"},    {-2.25f, "-2.25"},
        {0.0f, "0"},     {1e7f, "1E+07"}, {123456.7f, "123456.7"}, {1.5e-6f, "1.5E-06"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatText(c.value), c.text) << c.value;
    EXPECT_EQ(DoubleText(97.5), "97.5");
    // The double sum 0.1 + 0.2 lands just above the double nearest 0.3, so it takes all seventeen
    // digits to read back the same; 97.5 is exact in binary and stays short.
    EXPECT_EQ(DoubleText(0.1 + 0.2), "0.30000000000000004");
}

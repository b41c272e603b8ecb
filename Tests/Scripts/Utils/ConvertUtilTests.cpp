/*
 * Checks that ConvertFloat shortens numbers by rounding down: 1999 is 1.999 thousand and gives
 * 1.9K, 1050 drops its zero decimal to give 1K, and -1.234 falls to -1.24.
 */
#include "Scripts/Utils/ConvertUtil.h"

#include <gtest/gtest.h>

namespace Tests {

namespace {

TEST(ShortNumbers, AreRoundedDownAndNeverPadded) {
    const std::pair<float, std::string> cases[] = {
        {0, "0"},       {12.345f, "12.34"}, {999, "999"}, {999.999f, "999.99"}, {1000, "1K"},      {1050, "1K"},
        {1999, "1.9K"}, {999999, "999.9K"}, {1e6f, "1M"}, {2.5e6f, "2.5M"},     {-1.234f, "-1.24"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Utils::ConvertUtil::ConvertFloat(value), text);
    }
}

} // namespace

} // namespace Tests

/*
 * Checks how Utilities::FloatToTime turns a number of seconds into clock text. The format string
 * picks one of a set of known layouts, and anything else gives the text "error". One parameterised
 * test serves several tables of cases: the layouts, their padding, typical timer values and
 * unknown formats. Values that are not finite have a separate test.
 */
#include "park/core/utilities.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct TimeCase {
  float seconds;
  const char* format;
  const char* text;
};

class FloatToTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(FloatToTime, PrintsClock) {
  const TimeCase& c = GetParam();
  // The format and the seconds are added to the message because the cases have no names of their
  // own.
  EXPECT_EQ(Utilities::FloatToTime(c.seconds, c.format), c.text) << c.format << " " << c.seconds;
}

// 75.25 s: 1 minute, 15 seconds, fraction .25.
INSTANTIATE_TEST_SUITE_P(
    EveryFormat, FloatToTime,
    ::testing::Values(TimeCase{75.25f, "#00:00", "01:15"}, TimeCase{75.25f, "#0:00", "1:15"},
                      TimeCase{75.25f, "0:00.0", "1:15.2"}, TimeCase{75.25f, "0:00.00", "1:15.25"},
                      TimeCase{75.25f, "0:00.000", "1:15.250"},
                      TimeCase{75.25f, "#0:00.0", "1:15.2"},
                      TimeCase{75.25f, "#0:00.00", "1:15.25"},
                      TimeCase{75.25f, "#0:00.000", "1:15.250"},
                      // The seconds-only layouts print the seconds within the minute and
                      // separate the fraction with a colon.
                      TimeCase{75.25f, "#0.0", "15:2"}, TimeCase{75.25f, "00.0", "15:2"},
                      TimeCase{75.25f, "00.00", "15:25"}, TimeCase{75.25f, "00.000", "15:250"},
                      TimeCase{75.25f, "#00.000", "15:250"}));

// Short times show which layouts pad to two digits.
INSTANTIATE_TEST_SUITE_P(
    Padding, FloatToTime,
    ::testing::Values(TimeCase{5.5f, "#00:00", "00:05"}, TimeCase{5.5f, "#0:00", "0:05"},
                      TimeCase{5.5f, "0:00.0", "0:05.5"}, TimeCase{5.5f, "0:00.00", "0:05.50"},
                      TimeCase{5.5f, "#0:00.000", "0:05.500"}, TimeCase{5.5f, "#0.0", "5:5"},
                      TimeCase{5.5f, "00.0", "05:5"}, TimeCase{5.5f, "00.00", "05:50"},
                      TimeCase{5.5f, "#00.000", "05:500"}, TimeCase{0.05f, "0:00.0", "0:00.0"},
                      TimeCase{0.05f, "0:00.00", "0:00.05"}, TimeCase{0.05f, "00.000", "00:050"}));

// Time is cut off, not rounded, so 59.9 s still shows 00:59. Minutes do not roll over into hours:
// 3725 s is 62 * 60 + 5 and prints 62:05, and 6000 s widens the minutes to three digits.
INSTANTIATE_TEST_SUITE_P(
    GameTimers, FloatToTime,
    ::testing::Values(TimeCase{0.0f, "#00:00", "00:00"}, TimeCase{59.9f, "#00:00", "00:59"},
                      TimeCase{75.0f, "#00:00", "01:15"}, TimeCase{600.0f, "#00:00", "10:00"},
                      TimeCase{3725.0f, "#00:00", "62:05"}, TimeCase{6000.0f, "#00:00", "100:00"},
                      TimeCase{59.99f, "0:00.00", "0:59.99"}));

// The format must match as a whole. "00:00" lacks only the leading # of a known layout, and
// "#00:00 " has only a trailing space too many, yet both are refused.
INSTANTIATE_TEST_SUITE_P(UnknownFormats, FloatToTime,
                         ::testing::Values(TimeCase{75.0f, "", "error"},
                                           TimeCase{75.0f, "00:00", "error"},
                                           TimeCase{75.0f, "#00:00 ", "error"},
                                           TimeCase{75.0f, "mm:ss", "error"}));

// The format here is a known one, so the error must come from the value. Converting NaN or
// infinity to an integer is undefined in C++, so such values have to be caught before the time is
// split into minutes and seconds.
TEST(FloatToTimeNonFinite, IsAnError) {
  EXPECT_EQ(Utilities::FloatToTime(std::numeric_limits<float>::quiet_NaN(), "#00:00"), "error");
  EXPECT_EQ(Utilities::FloatToTime(std::numeric_limits<float>::infinity(), "#00:00"), "error");
}

}  // namespace

/*
 * Checks that a masked key shows four stars and at most its last four characters.
 */
#include "platform/analytics/key_mask.h"

#include <gtest/gtest.h>

namespace {

struct MaskCase {
  const char* key;
  const char* masked;
};

class KeyMaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(KeyMaskTest, ShowsOnlyTheLastFourCharacters) {
  EXPECT_EQ(platform::MaskKey(GetParam().key), GetParam().masked);
}

// Keys of up to four characters are hidden completely, since their tail would be the whole key.
// Five is the first length that shows any.
INSTANTIATE_TEST_SUITE_P(Keys, KeyMaskTest,
                         ::testing::Values(MaskCase{"", "****"}, MaskCase{"abc", "****"},
                                           MaskCase{"abcd", "****"}, MaskCase{"abcde", "****bcde"},
                                           MaskCase{"TESTAPIKEYB0123456789ABCDEFGHIJK",
                                                    "****HIJK"}));

}  // namespace

/*
 * Plays haptic presets and checks that each is recorded in order, logged and passed to a device if
 * one is attached. The record and the device are static, so the fixture resets them around each
 * test.
 */
#include "platform/haptics/haptics.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

using platform::HapticPattern;
using platform::HapticPlay;
using platform::Haptics;

class HapticsTest : public ::testing::Test {
 protected:
  void SetUp() override { Haptics::Reset(); }
  void TearDown() override { Haptics::Reset(); }
};

TEST_F(HapticsTest, RecordsEveryPatternInOrderAndLogsIt) {
  engine::Log::Capture log;
  Haptics::PlayPreset(HapticPattern::Success, false);
  Haptics::PlayPreset(HapticPattern::MediumImpact, true);
  EXPECT_EQ(Haptics::played(), (std::vector<HapticPlay>{{HapticPattern::Success, false},
                                                        {HapticPattern::MediumImpact, true}}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[Haptics]", "success"));
  // The fallback flag shows in the log text as well as in the record.
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Info, "[Haptics]", "medium impact (vibration fallback on)"));
}

TEST_F(HapticsTest, AnAttachedDeviceFeelsEachPattern) {
  std::vector<HapticPattern> felt;
  Haptics::SetDevice([&felt](HapticPattern pattern) { felt.push_back(pattern); });
  Haptics::PlayPreset(HapticPattern::MediumImpact, false);
  EXPECT_EQ(felt, std::vector<HapticPattern>{HapticPattern::MediumImpact});
  // Reset detaches the device as well as clearing the record: the next pattern is recorded, yet
  // the device's count stays at one.
  Haptics::Reset();
  Haptics::PlayPreset(HapticPattern::Success, false);
  EXPECT_EQ(felt.size(), 1u);
  EXPECT_EQ(Haptics::played().size(), 1u);
}

}  // namespace

// One ad's life: not loaded → loading → ready → showing → closed, and back after a failed
// load; the completion runs on the step the load comes back.
#include <gtest/gtest.h>

#include "platform/ads/ad_slot.h"
#include "platform/ads/full_screen_ad.h"

namespace {

using platform::AdFormat;
using platform::AdSlot;
using platform::AdState;

// Drives the ad slot and the full-screen ad directly with Step, without a game loop or services. A
// slot accepts one load, waits out its latency, reports through the completion and then allows one
// showing before it must load again. A full-screen ad counts its own time, and through its two
// callbacks tells its owner when a reward is earned and when it closes. The fixture counts those
// callbacks, so the tests can check that each fires exactly as often as it should.
TEST(AdSlot, AFilledLoadIsReadyAfterItsLatencyThenShownThenClosed) {
  AdSlot slot;
  int completions = 0;
  ASSERT_TRUE(slot.StartLoad(1.0f, true, [&](const std::optional<std::string>& error) {
    EXPECT_FALSE(error);
    ++completions;
  }));
  EXPECT_EQ(slot.state(), AdState::Loading);
  EXPECT_FALSE(slot.StartLoad(1.0f, true, nullptr));  // one load at a time
  slot.Step(0.9f);
  EXPECT_EQ(completions, 0);
  // The two steps add up to the latency of 1.0, so the load has to finish on reaching it, not only
  // on passing it.
  slot.Step(0.1f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(slot.ready());
  ASSERT_TRUE(slot.BeginShow());
  EXPECT_FALSE(slot.StartLoad(1.0f, true, nullptr));  // nor while on screen
  slot.EndShow();
  EXPECT_EQ(slot.state(), AdState::Closed);
  // A closed ad is spent: it cannot be shown again, but the slot takes a new load.
  EXPECT_FALSE(slot.BeginShow());
  EXPECT_TRUE(slot.StartLoad(1.0f, true, nullptr));
}

TEST(AdSlot, AnUnfilledLoadFailsWithNoFillAndCanBeTriedAgain) {
  AdSlot slot;
  std::optional<std::string> error;
  // The second argument decides the outcome in advance; false makes the load end with the no-fill
  // error once its latency is over.
  slot.StartLoad(2.0f, false, [&](const std::optional<std::string>& e) { error = e; });
  slot.Step(2.0f);
  ASSERT_TRUE(error);
  EXPECT_EQ(*error, AdSlot::kNoFillError);
  EXPECT_EQ(slot.state(), AdState::NotLoaded);
  EXPECT_FALSE(slot.BeginShow());
  EXPECT_TRUE(slot.StartLoad(1.0f, true, nullptr));
}

TEST(AdSlot, ClearingForgetsALoadOnItsWay) {
  AdSlot slot;
  int completions = 0;
  slot.StartLoad(1.0f, true, [&](const std::optional<std::string>&) { ++completions; });
  // Clear drops the pending completion as well as the load, so a caller waiting on it hears
  // nothing, even after five more seconds.
  slot.Clear();
  slot.Step(5.0f);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(slot.state(), AdState::NotLoaded);
}

class FullScreenAdTest : public ::testing::Test {
 protected:
  // The callbacks capture the fixture and not the ad, so they stay valid when the ad is returned
  // by value.
  platform::FullScreenAd Make(AdFormat format) {
    platform::FullScreenAd ad(format, platform::AdService::Mediation, settings, {});
    ad.onReward = [this] { ++rewards; };
    ad.onClosed = [this] { ++closes; };
    return ad;
  }
  platform::AdSettings settings;
  int rewards = 0;
  int closes = 0;
};

TEST_F(FullScreenAdTest, ARewardedAdPaysOnceWhenItsCountdownEnds) {
  platform::FullScreenAd ad = Make(AdFormat::Rewarded);
  // A rewarded ad may be closed from the start; leaving early costs the reward instead.
  EXPECT_TRUE(ad.canClose());
  ad.Step(4.9f);
  EXPECT_EQ(rewards, 0);
  EXPECT_NEAR(ad.secondsLeft(), 0.1f, 1e-5f);
  // 4.9 s plus 0.2 s passes the five-second countdown and pays. The extra step after it must not
  // pay again.
  ad.Step(0.2f);
  ad.Step(1.0f);
  EXPECT_EQ(rewards, 1);
  EXPECT_FLOAT_EQ(ad.progress(), 1.0f);
  EXPECT_TRUE(ad.Close());
  EXPECT_FALSE(ad.Close());
  EXPECT_EQ(closes, 1);
}

TEST_F(FullScreenAdTest, ClosingARewardedAdEarlyForfeitsTheReward) {
  platform::FullScreenAd ad = Make(AdFormat::Rewarded);
  ad.Step(2.0f);
  EXPECT_TRUE(ad.Close());
  // Time after closing does not count, so the countdown cannot finish and pay later.
  ad.Step(10.0f);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(closes, 1);
}

TEST_F(FullScreenAdTest, APausedCountdownWaits) {
  platform::FullScreenAd ad = Make(AdFormat::Rewarded);
  ad.Step(2.0f);
  ad.SetPaused(true);
  ad.Step(10.0f);
  EXPECT_FLOAT_EQ(ad.elapsed(), 2.0f);
  ad.SetPaused(false);
  // The ten paused seconds are ignored, so 2 s plus 3 s completes the countdown exactly.
  ad.Step(3.0f);
  EXPECT_EQ(rewards, 1);
}

struct CloseCase {
  AdFormat format;
  float closableAfter;
};

// The base already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in Test a second time.
class ClosableAfterTest : public FullScreenAdTest,
                          public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosableAfterTest, TheCloseButtonComesAfterAFewSeconds) {
  platform::FullScreenAd ad = Make(GetParam().format);
  // Stops 0.1 s short, for example at 2.9 s for an interstitial. The refused Close must not report
  // a closing either, which the final count of one confirms.
  ad.Step(GetParam().closableAfter - 0.1f);
  EXPECT_FALSE(ad.canClose());
  EXPECT_FALSE(ad.Close());
  ad.Step(0.1f);
  EXPECT_TRUE(ad.Close());
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(closes, 1);
}

INSTANTIATE_TEST_SUITE_P(Formats, ClosableAfterTest,
                         ::testing::Values(CloseCase{AdFormat::Interstitial, 3.0f},
                                           CloseCase{AdFormat::AppOpen, 2.0f}));

TEST_F(FullScreenAdTest, CompletePaysAndClosesAtOnce) {
  platform::FullScreenAd ad = Make(AdFormat::Rewarded);
  ad.Complete();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(ad.closed());
}

}  // namespace

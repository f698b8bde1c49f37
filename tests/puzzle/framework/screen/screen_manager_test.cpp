/*
 * Drives a screen manager through navigation, back-key and animated-transition cases on a canvas
 * with three screens and two popups. The first group leaves the transitions at their defaults, so
 * alpha, current id and back stack can be checked as soon as a call returns. The second group
 * switches on 0.4 second animations before navigating, then steps the loop by hand to look at a
 * switch halfway and at its end. Back-key cases go through injected input and need frames to pass,
 * while direct calls to the manager do not.
 */
#include "puzzle/framework/screen/screen_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "puzzle/framework/screen/screen_fixture.h"

namespace {

using Stack = std::vector<std::string>;

class ScreenManagerTest : public screen_testing::ScreenFixture {};

TEST_F(ScreenManagerTest, StartsOnTheHomeScreenWithEveryOtherScreenHidden) {
  EXPECT_EQ(screenManager->CurrentScreenId(), "home");
  EXPECT_TRUE(screenManager->backStack.empty());
  EXPECT_EQ(AlphaOf("home"), 1.0f);
  for (const char* hidden : {"levels", "game"}) {
    EXPECT_EQ(AlphaOf(hidden), 0.0f);
    EXPECT_FALSE(ScreenOf(hidden)->CG()->interactable());
    EXPECT_FALSE(ScreenOf(hidden)->CG()->blocksRaycasts());
  }
}

TEST_F(ScreenManagerTest, ForwardPushesAndBackToUnwinds) {
  std::vector<std::string> switches;
  // The listener holds a reference to the local vector, so it is valid only while this test body
  // runs.
  screenManager->OnSwitchingScreens.AddListener(
      [&](const std::string& from, const std::string& to) { switches.push_back(from + ">" + to); });
  screenManager->Show("levels");
  screenManager->Show("game");
  // The stack lists the screens that were left, oldest first, without the current one: showing
  // levels pushes home, and showing game pushes levels.
  EXPECT_EQ(screenManager->backStack, (Stack{"home", "levels"}));
  EXPECT_EQ(AlphaOf("game"), 1.0f);
  EXPECT_EQ(AlphaOf("levels"), 0.0f);
  screenManager->BackTo("home");
  EXPECT_EQ(screenManager->CurrentScreenId(), "home");
  EXPECT_TRUE(screenManager->backStack.empty());
  // BackTo makes one switch however deep the stack is: game>home is reported, with no stop at
  // levels in between.
  EXPECT_EQ(switches, (std::vector<std::string>{"home>levels", "levels>game", "game>home"}));
}

TEST_F(ScreenManagerTest, BackToAnIdNotOnTheStackGoesHome) {
  screenManager->Show("levels");
  screenManager->Show("game");
  // No stack entry matches, so the whole stack is used up and the manager ends on home instead of
  // staying on game.
  screenManager->BackTo("nowhere");
  EXPECT_EQ(screenManager->CurrentScreenId(), "home");
  EXPECT_TRUE(screenManager->backStack.empty());
}

TEST_F(ScreenManagerTest, HomeShowsTheHomeScreenAndClearsTheStack) {
  screenManager->Show("levels");
  screenManager->Show("game");
  screenManager->Home();
  EXPECT_EQ(screenManager->CurrentScreenId(), "home");
  EXPECT_TRUE(screenManager->backStack.empty());
  // Calling Home on the home screen must leave it current.
  screenManager->Home();
  EXPECT_EQ(screenManager->CurrentScreenId(), "home");
}

TEST_F(ScreenManagerTest, ShowingTheCurrentScreen) {
  screenManager->Show("levels");
  screenManager->Show("levels");
  // The second Show finds levels already current and pushes nothing, so home is still the single
  // entry.
  EXPECT_EQ(screenManager->backStack, (Stack{"home"}));
  // With the last argument false the same screen is shown again as a real switch: levels goes onto
  // the stack beneath itself and must still end up visible.
  screenManager->Show("levels", false, false);
  EXPECT_EQ(screenManager->backStack, (Stack{"home", "levels"}));
  EXPECT_EQ(AlphaOf("levels"), 1.0f);
}

TEST_F(ScreenManagerTest, BackWithAnEmptyStackWarnsAndStays) {
  engine::Log::Capture log;
  screenManager->Back();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[ScreenController]",
                           "There is no screen on the back stack to go back to."));
  EXPECT_EQ(screenManager->CurrentScreenId(), "home");
}

TEST_F(ScreenManagerTest, AnUnknownScreenIsLoggedAndIgnored) {
  engine::Log::Capture log;
  screenManager->Show("shop");
  // Two parts log the same miss, each under its own tag, so both messages are expected from a
  // single Show.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[ScreenTransitionController]",
                           "No Screen exists with the id shop"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[ScreenController]",
                           "Could not find screen with the given screenId: shop"));
  EXPECT_EQ(screenManager->CurrentScreenId(), "home");
  EXPECT_TRUE(screenManager->backStack.empty());
}

TEST_F(ScreenManagerTest, TheBackKeyGoesBackThenQuitsOnTheHomeScreen) {
  screenManager->Show("levels");
  screenManager->Show("game");
  // The stack is home, levels at this point. The first press returns to levels and the second to
  // home, which empties it.
  PressBack();
  EXPECT_EQ(screenManager->CurrentScreenId(), "levels");
  PressBack();
  EXPECT_EQ(screenManager->CurrentScreenId(), "home");
  EXPECT_FALSE(engine::Application::quitRequested());
  // With home current and nothing left to unwind, the third press asks the application to quit.
  PressBack();
  EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(ScreenManagerTest, TheBackKeyClosesAClosablePopupFirst) {
  screenManager->Show("levels");
  popupManager->Show("closable");
  // An open popup takes the press before the screens do, so levels stays current until the next
  // press.
  PressBack();
  EXPECT_FALSE(PopupOf("closable")->isShowing);
  EXPECT_EQ(screenManager->CurrentScreenId(), "levels");
  PressBack();
  EXPECT_EQ(screenManager->CurrentScreenId(), "home");
}

TEST_F(ScreenManagerTest, APopupTheBackKeyMayNotCloseSwallowsIt) {
  screenManager->Show("levels");
  popupManager->Show("sticky");
  PressBack();
  EXPECT_TRUE(PopupOf("sticky")->isShowing);
  EXPECT_EQ(screenManager->CurrentScreenId(), "levels");
  // Home is where a back press would normally quit, so going there with the popup still open shows
  // that the popup holds back the quit as well.
  screenManager->Home();
  PressBack();
  EXPECT_FALSE(engine::Application::quitRequested());
}

class TransitionTest : public screen_testing::ScreenFixture {
 protected:
  // Sets both directions on all screens, because one switch plays the hide of the old screen
  // together with the show of the new one. Call it before the first Show of a test.
  void Animate(quillon::TransitionInfo::Type type) {
    for (const auto& screen : screenManager->screens) {
      for (quillon::TransitionInfo* transition :
           {&screen->showTransition, &screen->hideTransition}) {
        transition->animate = true;
        transition->animationType = type;
        transition->animationDuration = 0.4f;
      }
    }
  }
};

TEST_F(TransitionTest, AFadeCrossesOverAndHidesTheOldScreenAtTheEnd) {
  Animate(quillon::TransitionInfo::Type::Fade);
  int transitions = 0;
  ScreenOf("levels")->showTransition.onTransition.AddListener([&] { ++transitions; });
  screenManager->Show("levels");
  EXPECT_EQ(transitions, 1);
  EXPECT_EQ(AlphaOf("levels"), 0.0f);  // the first frame's value at once
  // 0.2 of 0.4 seconds is half the fade, so both alphas meet at 0.5.
  loop.Step(0.2f);
  EXPECT_NEAR(AlphaOf("levels"), 0.5f, 1e-4f);
  EXPECT_NEAR(AlphaOf("home"), 0.5f, 1e-4f);
  // The old screen keeps its input until its hide has finished; it is switched off together with
  // the alpha reaching 0.
  EXPECT_TRUE(ScreenOf("home")->CG()->interactable());
  loop.Step(0.2f);
  EXPECT_EQ(AlphaOf("levels"), 1.0f);
  EXPECT_EQ(AlphaOf("home"), 0.0f);
  EXPECT_FALSE(ScreenOf("home")->CG()->interactable());
  EXPECT_TRUE(ScreenOf("levels")->CG()->interactable());
}

TEST_F(TransitionTest, ASwipeComesInFromTheRightGoingForwardAndFromTheLeftGoingBack) {
  Animate(quillon::TransitionInfo::Type::Swipe);
  auto x = [&](const std::string& id) { return ScreenOf(id)->RectT()->anchoredPosition().x; };
  screenManager->Show("levels");
  // The new screen starts one canvas width, 1080 units, to the right. Halfway it stands at 540,
  // with the old one pushed to -540.
  EXPECT_NEAR(x("levels"), 1080.0f, 1e-3f);
  loop.Step(0.2f);
  EXPECT_NEAR(x("levels"), 540.0f, 1e-3f);
  EXPECT_NEAR(x("home"), -540.0f, 1e-3f);
  loop.Step(0.2f);
  screenManager->Back();
  // Going back mirrors the move: home enters from -1080 while levels leaves to the right.
  EXPECT_NEAR(x("home"), -1080.0f, 1e-3f);
  loop.Step(0.2f);
  EXPECT_NEAR(x("home"), -540.0f, 1e-3f);
  EXPECT_NEAR(x("levels"), 540.0f, 1e-3f);
  loop.Step(0.2f);
  EXPECT_NEAR(x("home"), 0.0f, 1e-3f);
  // A swipe also ends with the old screen at alpha 0, not merely moved out of view.
  EXPECT_EQ(AlphaOf("levels"), 0.0f);
}

TEST_F(TransitionTest, ShowingAgainDuringAHideKeepsTheScreenVisible) {
  Animate(quillon::TransitionInfo::Type::Fade);
  screenManager->Show("levels");
  loop.Step(0.2f);
  screenManager->Back();  // home shows again while its hide is half done
  // One second outlasts both 0.4 second fades. If the interrupted hide still ran to its end, it
  // would leave home transparent and without input.
  StepSeconds(1.0);
  EXPECT_EQ(AlphaOf("home"), 1.0f);
  EXPECT_TRUE(ScreenOf("home")->CG()->interactable());
}

}  // namespace

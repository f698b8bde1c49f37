/*
 * Checks how popups are shown and hidden through the manager: their fades, callbacks, the list of
 * active popups and the ad banner. Popups and the fake ads write to one shared journal, so its
 * order shows which call came first across objects. Hiding takes the popup off the list and calls
 * back at once, while its object stays active until the fade has ended. Time moves only when the
 * tests step the loop, so halfway values can be compared.
 */
#include "puzzle/framework/popup/popup_manager.h"

#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "puzzle/framework/screen/main_screen.h"
#include "puzzle/framework/screen/screen_fixture.h"
#include "puzzle/framework/ui/ui_animation.h"

namespace {

using Journal = std::vector<std::string>;

// Plays both the ad display and the consent gateway, so one object can be handed to either user
// and log to the same journal.
class FakeAds : public quillon::AdDisplay, public quillon::ConsentGateway {
 public:
  Journal* journal;
  bool recorded = false;
  explicit FakeAds(Journal* j) : journal(j) {}
  void ShowBanner() override { journal->push_back("ShowBanner"); }
  void HideMRecAds() override { journal->push_back("HideMRecAds"); }
  void HideBanner() override { journal->push_back("HideBanner"); }
  bool IsConsentRecorded() const override { return recorded; }
  void RecordConsent(bool granted) override {
    journal->push_back(granted ? "granted" : "refused");
    // Either answer counts as recorded, a refusal as much as a grant.
    recorded = true;
  }
};

class PopupManagerTest : public screen_testing::ScreenFixture {
 protected:
  float AlphaOfPopup(const std::string& id) { return PopupOf(id)->CG()->alpha(); }
};

TEST_F(PopupManagerTest, ShowingActivatesFadesInAndTellsOnShowing) {
  // The two items only have to arrive; the popup notes their number in the journal.
  popupManager->Show("closable", {std::any(3), std::any(std::string("x"))});
  auto* popup = PopupOf("closable");
  EXPECT_TRUE(popup->isShowing);
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ(journal, (Journal{"closable showing 2"}));
  EXPECT_EQ(AlphaOfPopup("closable"), 0.0f);
  // The fade lasts 0.2 seconds, so this step ends halfway through it.
  loop.Step(0.1f);
  EXPECT_NEAR(AlphaOfPopup("closable"), 0.5f, 1e-4f);
  loop.Step(0.1f);
  EXPECT_EQ(AlphaOfPopup("closable"), 1.0f);
}

TEST_F(PopupManagerTest, TheCloseCallbackRunsBeforeTheFadeOutAndBeforeOnHiding) {
  auto* popup = PopupOf("closable");
  popupManager->Show("closable", {}, [&](bool cancelled, const quillon::Popup::PopupData& out) {
    // No animation may exist yet, which shows that the callback runs before the fade-out starts.
    EXPECT_EQ(popup->gameObject()->GetComponents<quillon::UIAnimation>().size(), 0u);
    journal.push_back(std::string("closed ") + (cancelled ? "cancelled " : "") +
                      std::any_cast<std::string>(out.at(0)));
  });
  StepSeconds(0.5);
  popup->HideWithAction("retry");
  EXPECT_EQ(journal, (Journal{"closable showing 0", "closed retry", "closable hiding"}));
  // Already off the list although the object is still active and fading.
  EXPECT_TRUE(popupManager->activePopups.empty());
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  loop.Step(0.1f);
  // After half the time seven eighths of the fade-out is done, leaving an alpha of 0.125.
  EXPECT_NEAR(AlphaOfPopup("closable"), 1.0f - 0.875f, 1e-4f);
  loop.Step(0.1f);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

// The second Show adds a list entry and replaces the callback, but does not announce the popup
// again. The first Hide removes one entry and calls the new callback; the second Hide calls
// nothing.
TEST_F(PopupManagerTest, APopupShownTwiceStaysListedOnceAfterItHides) {
  int firstCalls = 0;
  int secondCalls = 0;
  popupManager->Show("closable", {}, [&](bool, const quillon::Popup::PopupData&) { ++firstCalls; });
  popupManager->Show("closable", {},
                     [&](bool, const quillon::Popup::PopupData&) { ++secondCalls; });
  EXPECT_EQ(popupManager->activePopups.size(), 2u);
  EXPECT_EQ(journal, (Journal{"closable showing 0"}));
  PopupOf("closable")->Hide(false, {});
  EXPECT_EQ(popupManager->activePopups.size(), 1u);
  EXPECT_EQ(firstCalls, 0);
  EXPECT_EQ(secondCalls, 1);
  PopupOf("closable")->Hide(false, {});
  EXPECT_EQ(secondCalls, 1);
}

TEST_F(PopupManagerTest, ShowingAgainDuringTheFadeOutKeepsItOpen) {
  popupManager->Show("closable");
  StepSeconds(0.5);
  PopupOf("closable")->Hide(true, {});
  // Stops halfway through the fade-out. The end of that fade must not switch off the popup that
  // has been shown again.
  loop.Step(0.1f);
  popupManager->Show("closable");
  StepSeconds(0.5);
  EXPECT_TRUE(PopupOf("closable")->gameObject()->activeSelf());
  EXPECT_EQ(AlphaOfPopup("closable"), 1.0f);
}

TEST_F(PopupManagerTest, AZoomScalesTheContainerWithItsCurve) {
  auto* popup = PopupOf("sticky");
  auto* container = Element("box", popup->RectT(), {100.0f, 100.0f});
  popup->animType = quillon::Popup::AnimType::Zoom;
  popup->animContainer = container;
  // The curve overshoots: scale 0 at the start, 1.2 at half time and 1 at the end. A step of 0.1
  // of the 0.2 seconds therefore lands on 1.2.
  popup->animCurve = std::make_shared<engine::tween::EaseCurve>(
      std::vector<engine::tween::Keyframe>{{0.0f, 0.0f}, {0.5f, 1.2f}, {1.0f, 1.0f}});
  popupManager->Show("sticky");
  EXPECT_EQ(container->localScale().x, 0.0f);
  loop.Step(0.1f);
  EXPECT_NEAR(container->localScale().x, 1.2f, 1e-4f);
  EXPECT_NEAR(container->localScale().y, 1.2f, 1e-4f);
  EXPECT_NEAR(AlphaOfPopup("sticky"), 0.875f, 1e-4f);
}

TEST_F(PopupManagerTest, AnUnknownPopupIsLoggedAndIgnored) {
  engine::Log::Capture log;
  popupManager->Show("shop");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[PopupController]",
                           "Popup with id shop does not exist"));
  EXPECT_TRUE(popupManager->activePopups.empty());
  // The failed Show left nothing open, so there is nothing to close and the call returns false.
  EXPECT_FALSE(popupManager->CloseActivePopup());
}

TEST_F(PopupManagerTest, ClosingByHandBringsTheBannerBackAndShowNoAdHidesIt) {
  auto ads = std::make_shared<FakeAds>(&journal);
  popupManager->adDisplay = ads;
  popupManager->adsPlugin = ads;
  popupManager->ShowNoAd("closable");
  PopupOf("closable")->Hide(true);
  // The banner goes away after the popup is shown, and is back before the popup is told that it
  // hides.
  EXPECT_EQ(journal, (Journal{"closable showing 0", "HideBanner", "ShowBanner", "HideMRecAds",
                              "closable hiding"}));
}

TEST_F(PopupManagerTest, TheHomeScreenAsksForConsentOnlyWhileNoneIsRecorded) {
  auto ads = std::make_shared<FakeAds>(&journal);
  popupManager->adsPlugin = ads;
  auto* consent = Add<screen_testing::JournalPopup>(Element("consent", canvasRect, {600, 400}));
  consent->journal = &journal;
  // Show finds popups by id in this list, so the consent popup must be entered before the check.
  popupManager->popupInfos.push_back({"consent", consent});
  auto* home = engine::GameObject::Create("main")->AddComponent<quillon::MainScreen>();
  home->consentGateway = ads;
  home->CheckForGDPR();
  EXPECT_TRUE(consent->isShowing);
  // Both buttons are pressed to see each answer passed on. Neither closes the popup, so the test
  // hides it itself.
  home->OnUserClickCancel();
  home->OnUserClickAccept();
  consent->Hide(false, {});
  // An answer is recorded by now, so this call must add nothing to the journal.
  home->CheckForGDPR();
  EXPECT_EQ(journal,
            (Journal{"consent showing 0", "HideBanner", "refused", "granted", "consent hiding"}));
}

}  // namespace

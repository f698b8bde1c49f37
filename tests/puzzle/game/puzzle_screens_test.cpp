// The puzzle's screen controller, list items, coin counter, popups and the park's puzzle
// button, each on hand-made elements over the small catalogue.
#include <set>

#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "park/core/game_manager.h"
#include "platform/ads/ad_services.h"
#include "puzzle/entry/enable_show_mrec.h"
#include "puzzle/entry/lexigrid_button.h"
#include "puzzle/entry/park_puzzle_mode_host.h"
#include "puzzle/entry/text_image_completed.h"
#include "puzzle/framework/sound/sound_manager.h"
#include "puzzle/game/coin_controller.h"
#include "puzzle/game/level_complete_popup.h"
#include "puzzle/game/puzzle_fixture.h"
#include "puzzle/ui/category_item_ui.h"
#include "puzzle/ui/level_item_ui.h"
#include "puzzle/ui/reward_ad_button.h"
#include "puzzle/ui/store_popup.h"
#include "puzzle/ui/ui_controller.h"

namespace lexigrid_testing {
namespace {

using engine::ui::RectTransform;

// Adds loose, hand-made elements to the shared puzzle fixture: a test creates the components it
// needs, sets their public fields itself and then steps frames, so no screen layout is loaded.
class PuzzleScreensTest : public PuzzleFixture {
 protected:
  static RectTransform* Element(const char* name, RectTransform* parent = nullptr) {
    return RectTransform::Create(name, parent);
  }
  // The element comes first and the component is added to its game object. The pointer returned is
  // the component, so tests reach the element again through gameObject() or RectTransform::Of.
  template <class T>
  static T* Make(const char* name, RectTransform* parent = nullptr) {
    return Element(name, parent)->gameObject()->AddComponent<T>();
  }
  // Progress is set by feeding the controller a save record and not by playing levels, so each
  // call replaces earlier progress and can move it either way. It also writes 500 coins every
  // time. With number 4, level 5 is the next to play.
  void CompletedUpTo(int number) {
    controller->ParseSaveData(
        quillon::JsonRecord::parse(R"({"version":2,"coins":500,"last_completed_level_number":)" +
                                   std::to_string(number) + "}"));
  }
  // Builds what the level-complete popup receives for level `number`. The active level holds plain
  // pointers to the pack and category, so these are static and outlive the returned data. Every
  // call shares them: a new call replaces the category's single level, so data from an earlier
  // call then points at a category listing the newer one.
  quillon::Popup::PopupData CompleteData(int number, bool completedBefore) {
    static Lexigrid::PackInfo pack;
    static Lexigrid::CategoryInfo category;
    auto level = std::make_shared<Lexigrid::LevelData>(ListLevel("n" + std::to_string(number)));
    level->GameLevelNumber = number;
    level->CategoryLevelNumber = 1;
    category.LevelDatas = {level};
    return {Lexigrid::ActiveLevel{&pack, &category, level, nullptr},
            completedBefore,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            false};
  }
};

TEST_F(PuzzleScreensTest, ThePlayButtonNamesTheNextLevelAndHidesWhenAllAreDone) {
  WakeController();
  CompletedUpTo(4);
  // The progress is set before the screen controller exists, so its first frame already has four
  // completed levels to read and must offer the fifth.
  auto* ui = Make<Lexigrid::UIController>("UIController");
  ui->playButton = Make<engine::ui::Button>("playButton");
  ui->playButtonText = Make<engine::ui::Text>("playButtonText");
  StepFrames(1);
  EXPECT_EQ(ui->playButtonText->text(), "Level 5");
  ui->OnMainScreenPlayClicked();
  EXPECT_EQ(Level().levelData->GameLevelNumber, 5);
  CompletedUpTo(10);
  // Nothing refreshes the button between the new save and this call, so showing the pack screen is
  // what has to make the controller look at progress again. After ten levels the catalogue has
  // none left to offer, and the button goes away.
  ui->OnScreenShowing("pack");
  EXPECT_FALSE(ui->playButton->gameObject()->activeSelf());
}

TEST_F(PuzzleScreensTest, TheDailyButtonShowsDoneAndTakesNoTapUntilTheDateChanges) {
  WakeController(ShippedCatalogue());
  Lexigrid::CalendarDate date{2026, 12, 24};
  // The hook captures the local date by reference, so assigning to `date` later moves the
  // controller's calendar without installing a new hook. The variable must therefore outlive every
  // call of the hook.
  controller->today = [&date] { return date; };
  auto* ui = Make<Lexigrid::UIController>("UIController");
  ui->dailyButton = Make<engine::ui::Button>("dailyButton");
  ui->dailyButtonText = Make<engine::ui::Text>("dailyButtonText");
  StepFrames(1);
  EXPECT_EQ(ui->dailyButtonText->text(), "Daily puzzle");
  EXPECT_TRUE(ui->dailyButton->interactable());
  ui->OnMainScreenDailyClicked();
  ASSERT_TRUE(controller->CurrentActiveLevel());
  // The level's id is built from the date, year first, which ties the puzzle to that one day.
  EXPECT_EQ(Level().levelData->Id(), "daily-2026-12-24");
  SpellEveryWord();
  // Spelling the last word changes the controller's state, not this hand-made screen, so the test
  // refreshes the screen itself before reading the label.
  ui->UpdateUI();
  EXPECT_EQ(ui->dailyButtonText->text(), "Daily puzzle done");
  EXPECT_FALSE(ui->dailyButton->interactable());
  // Only the date moves here; the save is untouched. The button opens again because being done
  // belongs to one date and is not a lasting flag.
  date = {2026, 12, 25};
  ui->UpdateUI();
  EXPECT_EQ(ui->dailyButtonText->text(), "Daily puzzle");
  EXPECT_TRUE(ui->dailyButton->interactable());
}

TEST_F(PuzzleScreensTest, ACategoryShowsItsLockPlayOrCompletedIcon) {
  WakeController();
  struct Case {
    int completedUpTo;
    size_t category;
    bool play, locked, completed;
  };
  // Level numbers run on across categories: the first holds 1 to 3 and the second 4 to 9. So 3
  // completed levels finish the first category and unlock the second, and 9 finish both.
  const Case cases[] = {{0, 0, true, false, false},
                        {0, 1, false, true, false},
                        {3, 0, false, false, true},
                        {3, 1, true, false, false},
                        {9, 1, false, false, true}};
  auto* item = Make<Lexigrid::CategoryItemUI>("CategoryItem");
  item->gameObject()->AddComponent<engine::ui::Button>();
  item->categoryNameText = Make<engine::ui::Text>("name", RectTransform::Of(item->gameObject()));
  item->numberOfLevelsText =
      Make<engine::ui::Text>("levels", RectTransform::Of(item->gameObject()));
  item->playIcon = Element("play")->gameObject();
  item->lockedIcon = Element("lock")->gameObject();
  item->completedIcon = Element("done")->gameObject();
  // One item serves all the cases, so each Setup must also switch off the icon that the case
  // before left on.
  for (const Case& c : cases) {
    CompletedUpTo(c.completedUpTo);
    const Lexigrid::PackInfo& pack = controller->PackInfos()[0];
    item->Setup(pack, pack.categoryInfos[c.category]);
    EXPECT_EQ(item->playIcon->activeSelf(), c.play) << c.completedUpTo << "/" << c.category;
    EXPECT_EQ(item->lockedIcon->activeSelf(), c.locked) << c.completedUpTo << "/" << c.category;
    EXPECT_EQ(item->completedIcon->activeSelf(), c.completed)
        << c.completedUpTo << "/" << c.category;
    EXPECT_EQ(item->UIButton()->interactable(), !c.locked);
  }
  // Reads the label left by the last case, which is why the table ends on the second category.
  EXPECT_EQ(item->numberOfLevelsText->text(), "Levels 4 - 9");
}

TEST_F(PuzzleScreensTest, ALevelsPreviewUsesTheRowForItsLetterCountElseTheDefaults) {
  WakeController();
  auto* item = Make<Lexigrid::LevelItemUI>("LevelItem");
  item->gameObject()->AddComponent<engine::ui::Button>();
  RectTransform* preview = Element("levelPreview", RectTransform::Of(item->gameObject()));
  // The font size set here and the radius of 30 below are the defaults the item must fall back on,
  // so both are in place before the first Setup.
  preview->gameObject()->AddComponent<engine::ui::Text>()->SetFontSize(40.0f);
  item->levelPreview = preview->gameObject()->AddComponent<Lexigrid::LevelPreviewText>();
  item->levelPreview->radius = 30.0f;
  item->letterPreviewSettings = {{4, 44.0f, 50.0f, -10.0f}, {6, 66.0f, 30.0f, -20.0f}};
  struct Case {
    const char* letters;
    float radius, fontSize;
  };
  // The order matters. EARTHS has six letters and takes the second row, then EARTH with five finds
  // no row and must get 30 and 40 back, not keep the 66 and 30 just applied. EARTHLY has seven and
  // also returns to the defaults: a row counts only for its exact letter count, not as the nearest
  // match.
  for (const Case& c : {Case{"EARTHS", 66.0f, 30.0f}, Case{"EARTH", 30.0f, 40.0f},
                        Case{"TEAK", 44.0f, 50.0f}, Case{"EARTHLY", 30.0f, 40.0f}}) {
    Lexigrid::LevelData level(puzzle_test::ListLevel("p", {"EAR"}, c.letters));
    level.GameLevelNumber = 1;
    item->Setup(level, {1, 1, 1, 1});
    EXPECT_EQ(item->levelPreview->radius, c.radius) << c.letters;
    EXPECT_EQ(item->levelPreview->text()->fontSize(), c.fontSize) << c.letters;
  }
}

TEST_F(PuzzleScreensTest, OnlyTheNextLevelToPlayPulses) {
  WakeController();
  CompletedUpTo(1);
  RectTransform* list = Element("levelListContainer");
  auto* ui = Make<Lexigrid::UIController>("UIController");
  auto* item = Make<Lexigrid::LevelItemUI>("LevelItem");
  item->gameObject()->AddComponent<engine::ui::Button>();
  auto* pulse = item->gameObject()->AddComponent<quillon::UIAnimation>();
  // The item finds its pulse by this id, so the animation has to carry the item's own value.
  pulse->id = item->currentLevelAnimationId;
  pulse->type = quillon::UIAnimation::Type::ScaleX;
  pulse->loopType = quillon::UIAnimation::LoopType::Reverse;
  pulse->fromValue = 1.0f;
  pulse->toValue = 1.2f;
  pulse->duration = 0.5f;
  // The template is inactive and has no parent, so it never counts among the list's children; the
  // rows read below are the ones the controller made.
  item->gameObject()->SetActive(false);
  ui->levelItemUITemplate = item;
  ui->levelListContainer = list;
  StepFrames(1);
  ui->OnCategorySelected(controller->PackInfos()[0], 0);
  // A few frames let the pulse move the scale away from 1, so a row that had started to pulse by
  // mistake would show in the scale check below.
  StepFrames(5);
  std::vector<bool> pulsing;
  for (int i = 0; i < static_cast<int>(list->childCount()); ++i) {
    engine::GameObject* row = list->GetChild(i)->gameObject();
    const auto* animation = row->GetComponent<quillon::UIAnimation>();
    // A row without any animation counts as not pulsing, so the test does not depend on whether
    // the other rows keep the component.
    pulsing.push_back(animation != nullptr && animation->IsPlaying());
    if (!pulsing.back()) {
      EXPECT_EQ(row->transform()->localScale().x, 1.0f) << "level " << i + 1;
    }
  }
  EXPECT_EQ(pulsing, (std::vector<bool>{false, true, false})) << "level 2 is next";
}

TEST_F(PuzzleScreensTest, ChoosingTheSamePackTwiceDoesNotRestartTheBackgroundFade) {
  WakeController();
  auto* ui = Make<Lexigrid::UIController>("UIController");
  ui->backgroundImage = Make<engine::ui::Image>("backgroundImage");
  StepFrames(1);
  // The controller hands out its packs as const. The cast lets the test give this pack a picture
  // of its own, so that there is something to fade in.
  Lexigrid::PackInfo& pack = const_cast<Lexigrid::PackInfo&>(controller->PackInfos()[0]);
  pack.background = std::make_shared<engine::ui::Sprite>();
  ui->OnCategorySelected(pack, 0);
  StepSeconds(0.2);
  // Taken 0.2 s into the fade. A restart would drop the alpha towards zero, so one frame after the
  // second choice a value above this one shows that the fade ran on.
  const float halfway = ui->backgroundCopy->color().a;
  ui->OnCategorySelected(pack, 1);
  StepFrames(1);
  EXPECT_GT(ui->backgroundCopy->color().a, halfway) << "the fade goes on";
  StepSeconds(0.3);
  // The fade must be complete about half a second after the first choice: 0.2 s, one frame and 0.3
  // s more.
  EXPECT_EQ(ui->backgroundCopy->color().a, 1.0f);
  EXPECT_EQ(ui->backgroundCopy->sprite(), pack.background);
}

TEST_F(PuzzleScreensTest, TheParksPuzzleButtonWaitsTwentySecondsAndParkLevelThree) {
  struct Case {
    int parkLevel;
    double seconds;
    bool enabled;
  };
  // Both conditions must hold. The first two rows close in on the twenty seconds from either side
  // at level 3; the last two wait longer than that at too low a level.
  const Case cases[] = {{3, 19.9, false}, {3, 20.1, true}, {2, 60.0, false}, {1, 25.0, false}};
  for (const Case& c : cases) {
    GameManager::currentPlayLv = c.parkLevel;
    auto* button = Make<LexigridButton>("LexigridButton");
    button->image = button->gameObject()->AddComponent<engine::ui::Image>();
    // Starts disabled, so an enabled image at the end can only be the button's doing.
    button->image->SetEnabled(false);
    StepSeconds(c.seconds);
    EXPECT_EQ(button->image->enabled(), c.enabled)
        << "level " << c.parkLevel << ", " << c.seconds << " s";
    if (c.parkLevel == 2) {
      GameManager::currentPlayLv = 3;  // the time has long passed: enabled at the next step
      StepFrames(1);
      EXPECT_TRUE(button->image->enabled());
    }
    engine::Destroy(button->gameObject());
    StepFrames(1);
  }
}

TEST_F(PuzzleScreensTest, FourFlyingCoinsCountTheBalanceUpAsTheyLand) {
  RectTransform* canvas = Element("Canvas");
  auto* coins = Make<Lexigrid::CoinController>("CoinController", canvas);
  coins->coinsText = Make<engine::ui::Text>("coinsText", canvas);
  coins->animateTo = Element("CoinIcon", canvas);
  coins->animationContainer = Element("animationContainer", canvas);
  RectTransform* coinTemplate = Element("coin", canvas);
  coinTemplate->gameObject()->AddComponent<engine::ui::Image>();
  coins->coinTemplate = coinTemplate->gameObject();
  StepFrames(1);
  RectTransform* source = Element("tile", canvas);
  // Four sources mean four coins for a rise of 4, so each landing adds 1.
  coins->AnimateCoins(100, 104, {source, source, source, source});
  std::vector<std::string> shown;
  for (int frame = 0; frame < 90; ++frame) {
    StepFrames(1);
    // Notes a text only when it differs from the one before, which turns 90 frames into the
    // sequence of values seen. The leading empty string is the label before the first coin lands:
    // the starting balance of 100 is never written.
    if (shown.empty() || shown.back() != coins->coinsText->text()) {
      shown.push_back(coins->coinsText->text());
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"", "101", "102", "103", "104"}));
}

TEST_F(PuzzleScreensTest, EveryLevelCompletePopupAdvancesTheParkAndLevel30SendsWordLV) {
  auto* popup = Make<Lexigrid::LevelCompletePopup>("level_complete");
  struct Case {
    int number;
    bool completedBefore;
    bool milestone;
  };
  // Level 30 comes twice to show that the event is sent again on a replay, and level 60 shows that
  // later milestones count too. Level 31 advances the park but sends no such event.
  for (const Case& c : {Case{30, false, true}, Case{30, true, true}, Case{31, false, false},
                        Case{60, true, true}}) {
    GameManager::currentPlayExp = 0.0f;  // far from the next player level
    // The list of sent events keeps growing from case to case. Remembering its length lets the
    // search below skip older entries, or the second case would find the event of the first.
    const size_t sent = SentToA().size();
    popup->OnShowing(CompleteData(c.number, c.completedBefore));
    EXPECT_EQ(GameManager::currentPlayExp, 2.0f) << "level " << c.number;
    StepSeconds(2.1);  // the attribution services hear of it after a second or two
    // Held in one local vector so that both ends of the search range belong to the same container.
    const std::vector<std::string> events = SentToA();
    const bool reported =
        std::find(events.begin() + static_cast<std::ptrdiff_t>(sent), events.end(),
                  "Word_LV" + std::to_string(c.number)) != events.end();
    EXPECT_EQ(reported, c.milestone) << "level " << c.number;
  }
}

// Closed through its buttons the popup goes without Hide(cancelled); the medium rectangle it
// put up must go with it, or it stays over the park's upgrade buttons.
TEST_F(PuzzleScreensTest, TheLevelCompletePopupTakesItsAdvertisementDownWhenItCloses) {
  auto* popup = Make<Lexigrid::LevelCompletePopup>("level_complete");
  GameManager::currentPlayLv = 12;
  LoadEverything();
  popup->Show(CompleteData(3, false), {});
  StepFrames(1);
  // Must be an assertion: if the rectangle had never appeared, the check after closing would pass
  // without proving anything.
  ASSERT_TRUE(services->mediation().mrecVisible()) << "shown with the popup";
  popup->OnBackClicked();
  StepFrames(1);
  EXPECT_FALSE(services->mediation().mrecVisible());
}

TEST_F(PuzzleScreensTest, StoreOfferOneNeedsTwoVideos) {
  WakeController();
  auto* store = Make<Lexigrid::StorePopup>("store");
  // The popup writes into labels supplied by the test; product 1 uses the first of them, at index
  // 0.
  for (int i = 0; i < 5; ++i) {
    store->texts.emplace_back(Make<engine::ui::Text>("text"));
  }
  store->OnShowing({});
  EXPECT_EQ(store->texts[0]->text(), "0/2");
  struct Watch {
    const char* label;
    int coins;
  };
  // The first video only moves the counter, and the balance stays at 500. The second completes the
  // pair, pays 720 for a balance of 1220, and the label starts over at 0/2.
  for (const Watch& w : {Watch{"1/2", 500}, Watch{"0/2", 1220}}) {
    LoadEverything();
    store->OnPurchaseProduct(1);
    WatchToTheEnd();
    EXPECT_EQ(store->texts[0]->text(), w.label);
    EXPECT_EQ(controller->Coins(), w.coins);
  }
  // The default of -1 tells a counter that was stored as 0 from one that was never stored.
  EXPECT_EQ(engine::Prefs::GetInt("VIDEO_MONEY_INDEX1", -1), 0);
}

TEST_F(PuzzleScreensTest, TheRewardButtonWaitsForElevenCompletedLevels) {
  WakeController();
  auto* button = Make<Lexigrid::RewardAdButton>("rewardAdButton");
  button->emptyRootObj = Element("emptyRootObj")->gameObject();
  button->emptyRootObj->SetActive(false);
  CompletedUpTo(10);
  // Two minutes pass first so that time cannot be what holds the button back; after that one more
  // completed level is enough within two frames.
  StepSeconds(120.0);
  EXPECT_FALSE(button->emptyRootObj->activeSelf()) << "10 levels, two minutes";
  CompletedUpTo(11);
  StepFrames(2);
  EXPECT_TRUE(button->emptyRootObj->activeSelf());
  EXPECT_FALSE(button->_FullScreenAdPlaying);
}

TEST_F(PuzzleScreensTest, EnteringAndLeavingThePuzzleSwitchesTheParksSoundsOverAndBack) {
  WakeController();
  engine::GameObject* canvas = Element("Puzzle Canvas")->gameObject();
  canvas->SetActive(false);
  popups->_canvas = canvas;
  popups->puzzleModeHost = std::make_shared<Lexigrid::ParkPuzzleModeHost>();
  auto* sound = engine::GameObject::Create("SoundManager")->AddComponent<quillon::SoundManager>();
  sound->soundInfos = {{"bkg-music", upgradeClip, quillon::SoundType::Music, false, 1.0f, {}}};
  auto* coins = Make<Lexigrid::CoinController>("CoinController");
  coins->coinsText = Make<engine::ui::Text>("coinsText");
  struct Step {
    bool startsOn, show;
    // What must hold after the step: the effects switch, whether the puzzle canvas is active, and
    // whether any looping music plays.
    bool sfxAfter, canvasAfter, musicAfter;
  };
  // The park's switch is toggled, not set: a player who had the effects off hears them in
  // the puzzle, and gets them off again on the way out.
  for (const Step& s :
       {Step{true, true, false, true, true}, Step{false, false, true, false, false},
        Step{false, true, true, true, true}, Step{true, false, false, false, false}}) {
    // The switch is set anew for each row, but the canvas and the music carry over from the row
    // before. That is why the rows alternate between entering and leaving.
    game->progress.sfxOn = s.startsOn;
    popups->OnShowLexigridCanvas(s.show);
    StepFrames(1);
    EXPECT_EQ(game->progress.sfxOn, s.sfxAfter);
    EXPECT_EQ(canvas->activeSelf(), s.canvasAfter);
    EXPECT_EQ(!sound->loopingAudioSources.empty(), s.musicAfter);
  }
  // The last step was a way out, so the text still standing here was written on entering.
  EXPECT_EQ(coins->coinsText->text(), "500") << "the balance is shown on the way in";
}

TEST_F(PuzzleScreensTest, EnableShowMRECShowsTheMRecWhileEnabledAboveParkLevelFour) {
  LoadEverything();
  struct Case {
    int parkLevel;
    bool shown;
  };
  for (const Case& c : {Case{4, false}, Case{5, true}}) {
    GameManager::currentPlayLv = c.parkLevel;
    engine::GameObject* panel = engine::GameObject::Create("panel");
    panel->AddComponent<EnableShowMREC>();
    // No frame is stepped between adding the component and this check: the rectangle must go up as
    // soon as the component is enabled, and down again as soon as its panel is switched off.
    EXPECT_EQ(services->mediation().mrecVisible(), c.shown) << "park level " << c.parkLevel;
    panel->SetActive(false);
    EXPECT_FALSE(services->mediation().mrecVisible());
  }
}

TEST_F(PuzzleScreensTest, TextImageCompletedPicksOneOfTheFirstFourPicturesAtItsOwnSize) {
  auto* image = Make<engine::ui::Image>("picture");
  // Inactive while the chooser is added and its list filled, so the first choice is made when the
  // loop activates the object, with all five pictures in place.
  image->gameObject()->SetActive(false);
  auto* chooser = image->gameObject()->AddComponent<TextImageCompleted>();
  for (int i = 0; i < 5; ++i) {
    auto picture = std::make_shared<engine::ui::Sprite>();
    // The widths run 40, 50, 60, 70, 80, so an element left at another picture's size fails the
    // size check below.
    picture->region = {0.0f, 0.0f, 40.0f + 10.0f * i, 30.0f};
    chooser->pictures.push_back(picture);
  }
  std::set<const engine::ui::Sprite*> seen;
  // With an even choice among four, the chance that 60 rounds miss any one of them is about one in
  // eight million, so the count of four is dependable.
  for (int i = 0; i < 60; ++i) {
    image->gameObject()->SetActive(true);
    seen.insert(image->sprite().get());
    EXPECT_EQ(RectTransform::Of(image->gameObject())->sizeDelta(), image->sprite()->size());
    image->gameObject()->SetActive(false);
  }
  EXPECT_EQ(seen.count(chooser->pictures[4].get()), 0u) << "the fifth is never shown";
  EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace lexigrid_testing

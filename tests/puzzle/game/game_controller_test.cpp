// The puzzle controller's rules, played through its public operations on a small catalogue.
#include <any>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "puzzle/framework/save/save_manager.h"
#include "puzzle/game/puzzle_fixture.h"

namespace lexigrid_testing {
namespace {

using Lexigrid::GameController;

class GameControllerTest : public PuzzleFixture {};

// Reads one value a popup was shown with. T must be the exact type stored, as any_cast does no
// conversion: an int read as bool throws, and so does an index past the end. Either way the test
// fails instead of comparing a wrong value.
template <class T>
T At(const quillon::Popup::PopupData& data, size_t index) {
  return std::any_cast<T>(data.at(index));
}

TEST_F(GameControllerTest, ANewPlayerHas500CoinsAndOnlyLevelOneUnlocked) {
  WakeController();
  EXPECT_EQ(controller->Coins(), 500);
  EXPECT_EQ(controller->LastCompletedLevelNumber(), 0);
  // Turns a level number into pack, category and index: 1–3 are (0, 0, 0–2), 4–9 are (0, 1, 0–5)
  // and 10 is (1, 0, 0). Level 7, for example, is index 7 - 4 = 3 of the second category.
  for (int number = 1; number <= 10; ++number) {
    const auto level = controller->GetLevelData(number <= 9 ? 0 : 1,
                                                number <= 3   ? 0
                                                : number <= 9 ? 1
                                                              : 0,
                                                number <= 3   ? number - 1
                                                : number <= 9 ? number - 4
                                                              : 0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(controller->IsLevelLocked(*level), number != 1) << "level " << number;
    EXPECT_FALSE(controller->IsLevelCompleted(*level));
  }
}

TEST_F(GameControllerTest, PointsAreLettersTimesTheRoundedRootOfTheLevelNumber) {
  struct Case {
    int letters, number, points;
  };
  // The root is rounded to the nearest whole number before multiplying: level 7 has root 2.65, so
  // 5 × 3 = 15, while level 20 has 4.47, so 5 × 4 = 20. Multiplying first would give 13 and 22.
  for (const Case& c : {Case{5, 1, 5}, Case{5, 7, 15}, Case{5, 10, 15}, Case{5, 20, 20},
                        Case{4, 4, 8}, Case{6, 30, 30}}) {
    EXPECT_EQ(GameController::LevelPoints(c.letters, c.number), c.points)
        << c.letters << " letters, level " << c.number;
  }
}

TEST_F(GameControllerTest, CompletingALevelPaysPointsOnceAndAReplayPaysNothing) {
  WakeController();
  Complete(2);  // locked levels still start from code; the controller leaves gating to the lists
  ASSERT_EQ(levelComplete->shown.size(), 1u);
  const auto& first = levelComplete->shown[0];
  // Level 2 sits in the middle of its category, so this finish brings points but no category
  // coins. Its points are 5 × 1 = 5, as the root 1.41 rounds down.
  EXPECT_FALSE(At<bool>(first, 1));
  EXPECT_EQ(At<int>(first, 2), 0);
  EXPECT_EQ(At<int>(first, 3), GameController::LevelPoints(5, 2));
  EXPECT_EQ(controller->GamePoints(), GameController::LevelPoints(5, 2));
  const int coins = controller->Coins();

  Complete(2);
  ASSERT_EQ(levelComplete->shown.size(), 2u);
  const auto& replay = levelComplete->shown[1];
  EXPECT_TRUE(At<bool>(replay, 1)) << "completed before";
  // Value 2 is left out of this check; the amounts from 3 to 9 must all be zero on a replay, even
  // though the player's total still holds the points of the first finish.
  for (size_t index : {3u, 4u, 5u, 6u, 7u, 8u, 9u}) {
    EXPECT_EQ(At<int>(replay, index), 0) << "value " << index;
  }
  EXPECT_EQ(controller->Coins(), coins);
  EXPECT_EQ(controller->GamePoints(), GameController::LevelPoints(5, 2));
}

TEST_F(GameControllerTest, TheCategorysLastLevelPaysItsCoinsThenTheExtraWords) {
  WakeController();
  // The word list is loaded in the background, so the test waits for it before spelling words that
  // are not in the level.
  WaitForDictionary();
  Complete(1);
  Complete(2);
  controller->StartLevel(3);
  // TEAR and HATE can be made from EARTH but are not among the level's three words, so they count
  // as extra words; the lower-case spelling counts too.
  Spell("TEAR");
  Spell("hate");
  EXPECT_EQ(Level().levelSaveData->extraWords, 2);
  for (const char* word : {"EAR", "RATE", "HEART"}) {
    Spell(word);
  }
  // Gives the level-complete popup time to open, as its data is recorded only when it shows.
  StepSeconds(0.6);
  ASSERT_EQ(levelComplete->shown.size(), 3u);
  const auto& data = levelComplete->shown[2];
  EXPECT_EQ(At<int>(data, 4), 20);
  // Values 5 and 6 are the balance around the category's 20 coins, 8 and 9 the balance around the
  // extra words at one coin each. From a balance of 500 they would read 500, 520, 520 and 522, so
  // the two payments join without a gap.
  EXPECT_EQ(At<int>(data, 6) - At<int>(data, 5), 20);
  EXPECT_EQ(At<int>(data, 7), 2);
  EXPECT_EQ(At<int>(data, 8), At<int>(data, 6)) << "the extra words are paid after the category";
  EXPECT_EQ(At<int>(data, 9), At<int>(data, 8) + 2);
  EXPECT_EQ(controller->Coins(), At<int>(data, 9));
  EXPECT_FALSE(At<bool>(data, 10));
}

TEST_F(GameControllerTest, InterstitialsArePacedFromLevelFour) {
  WakeController();
  LoadEverything();
  struct Start {
    int level;
    bool adShown;
    int countdownAfter;
  };
  // Each start lowers the countdown by one. From level 4 on, a start that takes it below zero
  // shows an ad and sets it to 2, so levels 5 and 6 bring it to 1 and 0 and level 7 shows the
  // next. Levels 1 to 3 also count down, into negative numbers, but show nothing. The rows depend
  // on each other and must run in this order.
  const Start starts[] = {{1, false, -1}, {2, false, -2}, {3, false, -3}, {4, true, 2},
                          {5, false, 1},  {6, false, 0},  {7, true, 2}};
  for (const Start& start : starts) {
    StepSeconds(46.0);  // past the full-screen cool-down, so each request may show one
    if (OnScreen() != nullptr) {
      OnScreen()->Close();  // the app-open ad of the start, or the last level's interstitial
      StepFrames(2);
    }
    controller->StartLevel(start.level);
    StepFrames(1);
    // The format is checked too, because an app-open ad can also be the one on screen.
    const bool interstitial =
        OnScreen() != nullptr && OnScreen()->format() == platform::AdFormat::Interstitial;
    EXPECT_EQ(interstitial, start.adShown) << "level " << start.level;
    EXPECT_EQ(controller->NumLevelsTillAdShows(), start.countdownAfter) << "level " << start.level;
  }
}

TEST_F(GameControllerTest, TheAlreadyFoundCheckNeedsTheExactText) {
  WakeController();
  controller->StartLevel(2);
  // foundAfter is the running total after each step. The found list can hold a word twice, so its
  // size is not a count of different words.
  struct Spelled {
    const char* word;
    size_t foundAfter;
  };
  // A word in another case is a level word; found words hold the level's spelling, so the
  // same word in lower case again is found again, and only the exact text is already found.
  for (const Spelled& s : {Spelled{"ear", 1}, Spelled{"EAR", 1}, Spelled{"ear", 2}}) {
    Spell(s.word);
    EXPECT_EQ(Found().size(), s.foundAfter) << s.word;
  }
  EXPECT_EQ(Found().front(), "EAR");
}

TEST_F(GameControllerTest, FindingAGridWordThatCompletesACrossingWordRevealsBoth) {
  WakeController();
  controller->StartLevel(1);
  Spell("EAT");
  EXPECT_EQ(Found(), (std::vector<std::string>{"EAT"}));
  Spell("HAT");
  // AT is never spelled: its cells (0, 2) and (1, 2) are filled by EAT and HAT. It is added after
  // the word that completed it, and with it the level is finished.
  EXPECT_EQ(Found(), (std::vector<std::string>{"EAT", "HAT", "AT"}));
  EXPECT_EQ(controller->LastCompletedLevelNumber(), 1) << "every word is found";
}

TEST_F(GameControllerTest, HintsSkipLettersAlreadyShownOnTheGrid) {
  WakeController();
  controller->StartLevel(1);
  Spell("EAT");  // shows the A of AT
  struct Hint {
    const char* word;
    std::vector<bool> flags;
  };
  // AT's first letter is shown, so its hint index is 1; HAT's is 0 and wins. Then both are
  // at 1 and AT, earlier in word order, gets its T (which completes it).
  const Hint hints[] = {{"HAT", {true, false, false}}, {"AT", {false, true}}};
  for (const Hint& hint : hints) {
    const int coins = controller->Coins();
    controller->ShowHint();
    EXPECT_EQ(controller->Coins(), coins - 10);
    // The flags mark only letters given by hints. AT's first stays false, since EAT showed that
    // cell, yet the word is complete because one cell is shown and the other hinted.
    EXPECT_EQ(*Level().levelSaveData->HintIndicesFor(hint.word), hint.flags) << hint.word;
  }
  EXPECT_EQ(Found(), (std::vector<std::string>{"EAT", "AT"}));
}

TEST_F(GameControllerTest, AHintWithoutCoinsOpensNotEnoughCoinsAndChangesNothing) {
  WakeController();
  controller->StartLevel(2);
  // Leaves 500 - 495 = 5 coins, less than any of the three hints costs: 10 for a plain one, 25 for
  // a chosen letter and 50 for five letters.
  controller->GiveCoins(-495, false);
  const std::function<void()> asks[] = {[this] { controller->ShowHint(); },
                                        [this] { controller->ShowMultiHint(); },
                                        [this] { controller->TogglePlayerSelectingHint(); }};
  for (const std::function<void()>& ask : asks) {
    ask();
    // Closing the popup after each request makes every refusal a showing of its own, which the
    // count of three relies on.
    CloseOpenPopups();
  }
  EXPECT_EQ(notEnoughCoins->shown.size(), 3u);
  EXPECT_EQ(controller->Coins(), 5);
  EXPECT_FALSE(controller->PlayerSelectingHint());
  // A refused hint must leave no trace in the level's progress, or the level would look started.
  EXPECT_FALSE(Level().levelSaveData->HasChanged());
}

TEST_F(GameControllerTest, ATargetHintOnAFoundListWordDoesNothingAndKeepsSelecting) {
  WakeController();
  controller->StartLevel(2);
  Spell("EAR");
  controller->TogglePlayerSelectingHint();
  ASSERT_TRUE(controller->PlayerSelectingHint());
  // On a list level the row is the word's place in the list and the column its letter, so (1, 2)
  // below is the third letter of RATE.
  controller->OnWordGridCellClicked(0, 0);  // EAR is the first word
  EXPECT_TRUE(controller->PlayerSelectingHint());
  // Switching selection on costs nothing and neither does a tap that gives no letter; the 25 coins
  // go only when a letter is shown, which also ends the selection.
  EXPECT_EQ(controller->Coins(), 500);

  controller->OnWordGridCellClicked(1, 2);  // RATE's T
  EXPECT_FALSE(controller->PlayerSelectingHint());
  EXPECT_EQ(controller->Coins(), 475);
  EXPECT_EQ(*Level().levelSaveData->HintIndicesFor("RATE"),
            (std::vector<bool>{false, false, true, false}));
}

TEST_F(GameControllerTest, AMultiHintOnAListLevelShowsFiveDifferentLetters) {
  WakeController();
  controller->StartLevel(2);
  controller->ShowMultiHint();
  EXPECT_EQ(controller->Coins(), 450);
  int shown = 0;
  // Each flag stands for one letter position among the 3 + 4 + 5 = 12 on this level. Picking the
  // same position twice would set one flag, so a total of five proves five different letters.
  for (const auto& [word, flags] : Level().levelSaveData->hintIndicesUsed) {
    shown += static_cast<int>(std::count(flags.begin(), flags.end(), true));
  }
  EXPECT_EQ(shown, 5);
}

TEST_F(GameControllerTest, TheSaveRecordRoundTripsInVersionTwo) {
  WakeController();
  controller->StartLevel(1);
  Spell("EAT");
  // Leaves level 1 with one word found and finishes level 2, so the record holds both unfinished
  // progress and a completion.
  Complete(2);
  controller->StartLevel(3);
  const quillon::JsonRecord saved = controller->Save();
  EXPECT_EQ(saved["version"], 2);
  // Completion is kept as this one number, not as a flag on each level, which is why the finished
  // level 2 has no entry in the list below.
  EXPECT_EQ(saved["last_completed_level_number"], 2);
  ASSERT_EQ(saved["levels"].size(), 2u) << "level 1 started, level 3 started; level 2 completed";
  EXPECT_EQ(saved["levels"][0]["id"], "l1");

  GameController* first = controller;
  // Done before waking the next controller, because WakeController overwrites the fixture's
  // pointer and would leave both active.
  first->gameObject()->SetActive(false);
  WakeController();
  controller->ParseSaveData(saved);
  EXPECT_EQ(controller->Save(), saved);
}

TEST_F(GameControllerTest, AVersionOneSaveMarksTheLaterCompletedLevelAndKeepsOnlyProgress) {
  WakeController();
  // Level 5 is listed before level 2 on purpose: the highest level number must win, not the last
  // entry read. Level 7 has a found word and is kept; level 8 has an empty list and is dropped.
  const quillon::JsonRecord old = quillon::JsonRecord::parse(R"({
    "version": 1, "coins": 321, "game_points": 40,
    "levels": [{"id": "l5", "data": {"completed": true}},
               {"id": "l2", "data": {"completed": true}},
               {"id": "l7", "data": {"found_words": ["EAR"]}},
               {"id": "l8", "data": {"found_words": []}}]})");
  controller->ParseSaveData(old);
  EXPECT_EQ(controller->LastCompletedLevelNumber(), 5);
  EXPECT_EQ(controller->Coins(), 321);
  EXPECT_NE(controller->GetLevelSaveData("l7"), nullptr);
  EXPECT_EQ(controller->GetLevelSaveData("l8"), nullptr);
  // Reading an old record upgrades it, as the next save is written in the new version.
  EXPECT_EQ(controller->Save()["version"], 2);
}

TEST_F(GameControllerTest, TheLegacyFileIsReadOnceAndDeleted) {
  // The name is the controller's save name plus ".json", in the data folder; with another name the
  // controller would not find the file.
  const auto legacy = engine::Application::persistentDataPath() / "lexigrid_test.json";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the controller wakes and reads the file.
  std::ofstream(legacy) << R"({"version":2,"coins":77,"last_completed_level_number":3})";
  WakeController();
  EXPECT_EQ(controller->Coins(), 77);
  EXPECT_EQ(controller->LastCompletedLevelNumber(), 3);
  EXPECT_FALSE(std::filesystem::exists(legacy));
  EXPECT_FALSE(controller->LoadSave()) << "no file, no save manager record: nothing read";
}

TEST_F(GameControllerTest, AnUnreadableLegacyFileIsMovedAsideNotDeleted) {
  const auto legacy = engine::Application::persistentDataPath() / "lexigrid_test.json";
  std::ofstream(legacy) << "{not json";
  WakeController();
  // A file that can't be parsed leaves the new player's 500 coins in place, and its text stays on
  // disk under a longer name so it isn't lost.
  EXPECT_EQ(controller->Coins(), 500);
  EXPECT_TRUE(std::filesystem::exists(legacy.string() + ".unreadable"));
}

TEST_F(GameControllerTest, LockingAndCompletionFollowTheLastCompletedLevel) {
  WakeController();
  // With level 3 done, Ripples (1–3) is complete, Waves is open because its first level, 4, is
  // next, and Sea stays locked because it starts at level 10.
  controller->ParseSaveData(
      quillon::JsonRecord::parse(R"({"version":2,"last_completed_level_number":3})"));
  const auto& packs = controller->PackInfos();
  EXPECT_TRUE(controller->IsCategoryCompleted(packs[0].categoryInfos[0]));
  EXPECT_FALSE(controller->IsCategoryLocked(packs[0].categoryInfos[1]));
  EXPECT_FALSE(controller->IsCategoryCompleted(packs[0].categoryInfos[1]));
  EXPECT_TRUE(controller->IsPackLocked(packs[1]));
  EXPECT_FALSE(controller->IsLastLevelInGameCompleted());
  controller->ParseSaveData(
      quillon::JsonRecord::parse(R"({"version":2,"last_completed_level_number":10})"));
  EXPECT_TRUE(controller->IsLastLevelInGameCompleted());
  EXPECT_TRUE(controller->IsLastLevel(*controller->GetLevelData(1, 0, 0)));
  // This is level 9, the last of its pack but not of the game.
  EXPECT_FALSE(controller->IsLastLevel(*controller->GetLevelData(0, 1, 5)));
}

TEST_F(GameControllerTest, PlayNextGoesThroughCategoriesAndPacks) {
  WakeController();
  struct Next {
    int from, to;
  };
  // One step of each kind: inside a category, from level 3 into the next category, and from level
  // 9 into the next pack.
  for (const Next& n : {Next{1, 2}, Next{3, 4}, Next{9, 10}}) {
    controller->StartLevel(n.from);
    // The popup's answer is passed in directly, without playing the level. The std::string
    // matters: a bare literal would be stored as a const char*, which any_cast treats as a
    // different type.
    controller->OnLevelCompletePopupClosed(false, {std::string("play_next")});
    EXPECT_EQ(Level().levelData->GameLevelNumber, n.to) << "after " << n.from;
  }
  controller->StartLevel(10);
  EXPECT_FALSE(controller->GetNextLevel(Level()));
}

TEST_F(GameControllerTest, ItsRecordGoesIntoThePuzzleSaveFileUnderItsOwnName) {
  engine::GameObject* saves = engine::GameObject::Create("SaveManager");
  // Added before the controller, so a save manager is already there when the controller wakes.
  saves->AddComponent<quillon::SaveManager>();
  WakeController();
  Complete(1);
  // Writes the file now, so that it can be read back on the next lines.
  quillon::SaveManager::Instance()->Save();
  const auto file = engine::Application::persistentDataPath() / "save.json";
  const auto json = quillon::JsonRecord::parse(std::ifstream(file));
  EXPECT_EQ(json[kSaveName]["last_completed_level_number"], 1);
  EXPECT_TRUE(std::filesystem::exists(file))
      << "the save manager's own file is never taken as legacy";
}

TEST_F(GameControllerTest, TappingAFoundWordsTileShowsItsDefinition) {
  WakeController();
  controller->definitions =
      Lexigrid::ReadWordDefinitions(R"({"EAT": "take in food", "HAT": "headdress", "AT": 7})");
  controller->StartLevel(1);
  struct Tap {
    const char* spellFirst;
    int row, col;
    const char* word;  // shown, or null for no popup
  };
  // (0, 2) is EAT's T and AT's A; AT has no text that is a definition.
  const Tap taps[] = {{nullptr, 0, 0, nullptr}, {"EAT", 0, 0, "EAT"}, {nullptr, 0, 2, "EAT"},
                      {nullptr, 1, 0, nullptr}, {"HAT", 1, 1, "HAT"}, {nullptr, 1, 2, "HAT"}};
  for (const Tap& tap : taps) {
    if (tap.spellFirst != nullptr) {
      Spell(tap.spellFirst);
      // Spelling HAT finishes the level, so its popup is given time to open and is closed before
      // the tap.
      StepSeconds(0.6);
      CloseOpenPopups();
    }
    // Showings pile up over the loop, so each tap is judged by how many it adds.
    const size_t before = definition->shown.size();
    controller->OnWordGridCellClicked(tap.row, tap.col);
    ASSERT_EQ(definition->shown.size(), before + (tap.word != nullptr ? 1 : 0))
        << tap.row << "," << tap.col;
    if (tap.word != nullptr) {
      EXPECT_EQ(At<std::string>(definition->shown.back(), 0), tap.word);
      CloseOpenPopups();
    }
  }
  EXPECT_EQ(At<std::string>(definition->shown.front(), 1), "take in food");
}

TEST_F(GameControllerTest, DefinitionsAreReadLenientlyAndFoundInAnyCase) {
  struct Case {
    const char* text;
    const char* word;
    const char* definition;  // or null
  };
  // A lower-case query finds an upper-case key. A value that isn't text, a root that isn't an
  // object and text that isn't JSON all end in no definition, with no exception.
  for (const Case& c : {Case{R"({"TEA": "a drink"})", "tea", "a drink"},
                        Case{R"({"TEA": ["a drink"]})", "TEA", nullptr},
                        Case{"[1, 2]", "TEA", nullptr}, Case{"{not json", "TEA", nullptr}}) {
    const Lexigrid::WordDefinitions definitions = Lexigrid::ReadWordDefinitions(c.text);
    const std::string* found = Lexigrid::FindDefinition(definitions, c.word);
    EXPECT_EQ(found != nullptr, c.definition != nullptr) << c.text;
    if (found != nullptr) {
      EXPECT_EQ(*found, c.definition);
    }
  }
}

}  // namespace
}  // namespace lexigrid_testing

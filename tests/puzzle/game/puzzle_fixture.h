#pragma once
// The puzzle's controller in a park scene with the real ad services and managers (every ad
// request filled after a second, consent granted): a small catalogue made from level texts,
// the real extra-word list, popups that record what they were shown with, and helpers to
// spell words and step until the dictionary is loaded.
#include <memory>
#include <string>
#include <vector>

#include "park/ads/ads_fixture.h"
#include "puzzle/data/level_text.h"
#include "puzzle/framework/popup/popup_manager.h"
#include "puzzle/game/game_controller.h"

namespace lexigrid_testing {

// A popup that keeps the data of every showing.
class RecordingPopup : public quillon::Popup {
 public:
  std::vector<PopupData> shown;
  void OnShowing(const PopupData& inData) override { shown.push_back(inData); }
};

// The shipped catalogue, numbered as at start.
std::vector<Lexigrid::PackInfo> ShippedCatalogue();

class PuzzleFixture : public AdsFixture {
 protected:
  static constexpr const char* kSaveName = "lexigrid_test";

  // Three rows of words: EAT across the top, HAT across the middle, AT down the right, so
  // finding HAT after EAT completes AT.
  static std::string CrossingLevel(const std::string& id);
  // A list level on EARTH: EAR, RATE, HEART.
  static std::string ListLevel(const std::string& id);

  // Pack "Pool" with category "Ripples" (levels 1–3, 20 coins) and "Waves" (levels 4–9,
  // 30 coins); pack "Sea" with "Tides" (level 10). Level 1 is the crossing level, the rest
  // list levels.
  static std::vector<Lexigrid::PackInfo> Catalogue();

  void BeforeStart() override;
  // Makes and wakes the controller (after the test has set what it wants).
  Lexigrid::GameController* WakeController(std::vector<Lexigrid::PackInfo> packs = Catalogue());
  void WaitForDictionary();
  // Completes level `number` by spelling its words.
  void Complete(int number);
  // Spells every word of the level being played, lets its popup open and closes it.
  void SpellEveryWord();
  // Hides every open popup as a player's close button would, and lets the fades end.
  void CloseOpenPopups();
  void Spell(const std::string& word) { controller->OnWordSelected(word); }
  const Lexigrid::ActiveLevel& Level() const { return *controller->CurrentActiveLevel(); }
  const std::vector<std::string>& Found() const { return Level().levelSaveData->foundWords; }

  quillon::PopupManager* popups = nullptr;
  RecordingPopup* levelComplete = nullptr;
  RecordingPopup* notEnoughCoins = nullptr;
  RecordingPopup* definition = nullptr;
  Lexigrid::GameController* controller = nullptr;
};

}  // namespace lexigrid_testing

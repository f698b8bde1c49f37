/*
 * Sets up the scene the puzzle tests run in and drives play through the controller. BeforeStart
 * adds a popup manager with recording popups to the ads scene; a test then calls WakeController,
 * and only after that can it start levels, spell words or wait for the dictionary, since those
 * helpers go through the controller pointer. Completing a level means starting it, spelling its
 * words, stepping time until its popup opens and closing that popup, so the next level starts with
 * a clear screen.
 */
#include "puzzle/game/puzzle_fixture.h"

#include "puzzle/data/catalogue_reader.h"
#include "puzzle/data/category_level_datas.h"

#include "engine/core/atomic_file.h"
#include "engine/ui/rect_transform.h"

namespace lexigrid_testing {
namespace {

// The object is inactive before the popup is added, so the popup doesn't wake until something
// shows it.
RecordingPopup* MakePopup(const char* name) {
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Create(name, nullptr);
  rect->gameObject()->SetActive(false);
  return rect->gameObject()->AddComponent<RecordingPopup>();
}

}  // namespace

std::string PuzzleFixture::CrossingLevel(const std::string& id) {
  return puzzle_test::GridLevel(
      id, 2, 3, {{"EAT", false, 0, 0}, {"HAT", false, 1, 0}, {"AT", true, 0, 2}}, "TEAH");
}

std::string PuzzleFixture::ListLevel(const std::string& id) {
  return puzzle_test::ListLevel(id, {"EAR", "RATE", "HEART"}, "EARTH");
}

std::vector<Lexigrid::PackInfo> ShippedCatalogue() {
  std::string error;
  auto catalogue = Lexigrid::CatalogueReader::Read(
      std::string(SPLASHFALL_SOURCE_DIR) + "/content/puzzle/catalogue.json", error);
  EXPECT_TRUE(catalogue) << error;
  // The failure is already recorded above; returning no packs avoids reading a catalogue that
  // isn't there.
  if (!catalogue) {
    return {};
  }
  Lexigrid::CreateCategoryLevelDatas(catalogue->packInfos);
  return std::move(catalogue->packInfos);
}

std::vector<Lexigrid::PackInfo> PuzzleFixture::Catalogue() {
  int number = 0;
  // The counter is shared by reference, so ids run on across categories and packs, from l1 to l10.
  // Braced lists are evaluated left to right, which gives Ripples 1–3 and Waves 4–9; reordering
  // the calls would renumber the levels.
  auto category = [&number](const char* name, int coins, int levels) {
    Lexigrid::CategoryInfo info;
    info.displayName = name;
    info.coinsAwarded = coins;
    for (int i = 0; i < levels; ++i) {
      const std::string id = "l" + std::to_string(++number);
      info.levelFiles.push_back({id + ".json", number == 1 ? CrossingLevel(id) : ListLevel(id)});
    }
    return info;
  };
  Lexigrid::PackInfo pool;
  pool.packName = "Pool";
  pool.categoryInfos = {category("Ripples", 20, 3), category("Waves", 30, 6)};
  Lexigrid::PackInfo sea;
  sea.packName = "Sea";
  sea.categoryInfos = {category("Tides", 40, 1)};
  return {pool, sea};
}

void PuzzleFixture::BeforeStart() {
  AdsFixture::BeforeStart();
  engine::GameObject* manager = engine::GameObject::Create("PopupManager");
  // Kept inactive while its popup list is filled, so the manager finds the full list when it is
  // switched on at the end.
  manager->SetActive(false);
  popups = manager->AddComponent<quillon::PopupManager>();
  levelComplete = MakePopup("level_complete");
  notEnoughCoins = MakePopup("not_enough_coins");
  definition = MakePopup("definition");
  popups->popupInfos = {{"level_complete", levelComplete},
                        {"not_enough_coins", notEnoughCoins},
                        {"definition", definition}};
  manager->SetActive(true);
}

Lexigrid::GameController* PuzzleFixture::WakeController(std::vector<Lexigrid::PackInfo> packs) {
  engine::GameObject* object = engine::GameObject::Create("GameController");
  // Waking happens at SetActive(true) below, and the save name, packs and word text must be set by
  // then; values set later would miss whatever is read on waking.
  object->SetActive(false);
  controller = object->AddComponent<Lexigrid::GameController>();
  controller->saveFileName = kSaveName;
  controller->packInfos = std::move(packs);
  controller->wordFile =
      engine::ReadTextFile(std::string(SPLASHFALL_SOURCE_DIR) + "/content/puzzle/extra_words.txt")
          .value_or("");
  object->SetActive(true);
  return controller;
}

void PuzzleFixture::WaitForDictionary() {
  // The worker's thread reads 36 000 lines; frames are stepped until it hands them over.
  for (int frame = 0; frame < 100000 && controller->AllWords() == nullptr; ++frame) {
    StepFrames(1);
  }
  ASSERT_NE(controller->AllWords(), nullptr);
}

void PuzzleFixture::Complete(int number) {
  controller->StartLevel(number);
  // A failed ASSERT leaves only this helper; the test that called it carries on.
  ASSERT_TRUE(controller->CurrentActiveLevel());
  ASSERT_EQ(Level().levelData->GameLevelNumber, number);
  SpellEveryWord();
}

void PuzzleFixture::SpellEveryWord() {
  // Words already completed by crossing ones, such as AT on level 1, are spelled again all the
  // same.
  for (const Lexigrid::WordData& word : Level().levelData->Words()) {
    Spell(word.Word);
  }
  StepSeconds(0.6);
  CloseOpenPopups();
}

void PuzzleFixture::CloseOpenPopups() {
  // The newest popup goes first, and the loop relies on Hide taking it off the active list.
  while (!popups->activePopups.empty()) {
    popups->activePopups.back()->Hide(true);
  }
  StepFrames(2);
}

}  // namespace lexigrid_testing

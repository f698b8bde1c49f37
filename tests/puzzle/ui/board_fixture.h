/*
 * Builds a word board of a chosen type in a test scene and lets tests watch its effects. SetUp
 * wires the board to hooks that read and write the fixture's own balance, payments and coin
 * flights, so a test checks what the board did by reading plain fields. Start then turns a level
 * text into level data plus a progress record and hands both to the board. The helpers that look
 * up words and tiles read that loaded level, so they need Start first.
 */
#pragma once
// A word board of 600 × 400 units at the centre of the test canvas with a hand-built tile
// template (letter, pack-coloured background, coin marker, button), coin hooks that count
// what the board pays, and levels made from level-file texts.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "puzzle/data/active_level.h"
#include "puzzle/data/level_text.h"
#include "puzzle/ui/word_board_cell.h"

namespace lexigrid_testing {

// Board must offer the cell template, coin hooks, Initialize, Setup and GetWordGridCells that the
// code below uses.
template <class Board>
class BoardFixture : public ui_testing::UiFixture {
 protected:
  static constexpr glm::vec4 kPackColor{0.9f, 0.4f, 0.3f, 1.0f};

  void SetUp() override {
    UiFixture::SetUp();
    boardRect = Element("board", canvasRect, {600.0f, 400.0f});
    board = Add<Board>(boardRect);
    board->wordBoardCellTemplate = MakeCellTemplate();
    board->coins.Coins = [this] { return balance; };
    // Keeps the amount before the multiplier in paid but the doubled one in balance: a payment of
    // 1 with the multiplier records 1 and moves the balance from 100 to 102.
    board->coins.GiveCoins = [this](int amount, bool applyMultiplier) {
      paid.push_back(amount);
      balance += applyMultiplier ? amount * 2 : amount;
    };
    board->coins.IsLevelCompleted = [this](const Lexigrid::LevelData&) { return levelCompleted; };
    board->coins.CoinCounterExists = [] { return true; };
    // Only the number of start rects is kept, enough to tell how many coins flew.
    board->coins.AnimateCoins = [this](int from, int to, const auto& rects) {
      flights.push_back({from, to, static_cast<int>(rects.size())});
    };
    pack.color = kPackColor;
    // Comes last, once the template and the hooks are in place.
    board->Initialize();
  }

  Lexigrid::WordBoardCell* MakeCellTemplate() {
    ui_testing::RectTransform* tile = Element("tile", canvasRect, {120.0f, 120.0f});
    Add<engine::ui::Image>(tile);
    Add<engine::ui::Button>(tile);
    auto* cell = Add<Lexigrid::WordBoardCell>(tile);
    cell->letterBackground =
        Add<engine::ui::Image>(Element("letterBackground", tile, {120.0f, 120.0f}));
    cell->letterText = Add<engine::ui::Text>(Element("letterText", tile, {120.0f, 120.0f}));
    cell->coinObject = Element("coinObject", tile, {40.0f, 40.0f})->gameObject();
    cell->normalTextColor = {0.1f, 0.1f, 0.3f, 1.0f};
    cell->foundTextColor = {1.0f, 1.0f, 1.0f, 1.0f};
    // The template is only a pattern for the board's tiles, so it stays inactive itself.
    tile->gameObject()->SetActive(false);
    return cell;
  }

  // Sets the level up on the board with a fresh progress record (or `record`).
  const Lexigrid::ActiveLevel& Start(const std::string& levelText,
                                     std::shared_ptr<Lexigrid::LevelSaveData> record = nullptr) {
    // The level refers to the fixture's own pack, which lives as long as the level does.
    level.packInfo = &pack;
    level.levelData = std::make_shared<Lexigrid::LevelData>(levelText);
    // A fresh record is built from the level data, so that has to be loaded first.
    level.levelSaveData =
        record ? record : std::make_shared<Lexigrid::LevelSaveData>(*level.levelData);
    board->Setup(level);
    return level;
  }
  // Dereferences the lookup directly, so the text must be a word of the loaded level. Don't keep
  // the reference across another Start, which replaces the level data.
  const Lexigrid::WordData& Word(const std::string& text) const {
    return *level.levelData->GetLevelWordData(text);
  }
  std::vector<Lexigrid::WordBoardCell::State> States(const std::string& word) {
    std::vector<Lexigrid::WordBoardCell::State> states;
    for (Lexigrid::WordBoardCell* cell : board->GetWordGridCells(Word(word))) {
      states.push_back(cell->CurrentState);
    }
    return states;
  }
  // A coin counts only if the tile's flag is set and its coin object is showing, so a flag left
  // behind by a hidden coin reads as false.
  std::vector<bool> Coins(const std::string& word) {
    std::vector<bool> coins;
    for (Lexigrid::WordBoardCell* cell : board->GetWordGridCells(Word(word))) {
      coins.push_back(cell->HasCoin && cell->coinObject->activeSelf());
    }
    return coins;
  }

  // One AnimateCoins call: the balance before and after, and how many coins took off.
  struct Flight {
    int from;
    int to;
    int coins;
  };

  ui_testing::RectTransform* boardRect = nullptr;
  Board* board = nullptr;
  Lexigrid::PackInfo pack;
  Lexigrid::ActiveLevel level;
  int balance = 100;
  // Read through the hook whenever the board asks, so set it before Start to have it hold during
  // Setup.
  bool levelCompleted = false;
  std::vector<int> paid;
  std::vector<Flight> flights;
};

}  // namespace lexigrid_testing

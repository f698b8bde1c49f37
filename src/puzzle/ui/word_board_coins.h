#pragma once
// What a word board asks of the rest of the puzzle when a tile with a coin is revealed: the
// controller's coin balance and payment and whether a level was completed before, and the
// coin counter's flight of coins. The puzzle's controller fills these when it wakes; a hook
// left empty reads as no coins, a level not completed and no coin counter.
#include <functional>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace Lexigrid {

class LevelData;

struct WordBoardCoins {
  std::function<int()> Coins;
  // Pays `amount` coins, times the controller's multiplier when `applyMultiplier`.
  std::function<void(int amount, bool applyMultiplier)> GiveCoins;
  std::function<bool(const LevelData& levelData)> IsLevelCompleted;
  std::function<bool()> CoinCounterExists;
  // Flies a coin from each rectangle to the counter while it counts from `from` to `to`.
  std::function<void(int from, int to, const std::vector<engine::ui::RectTransform*>& coins)>
      AnimateCoins;
};

}  // namespace Lexigrid

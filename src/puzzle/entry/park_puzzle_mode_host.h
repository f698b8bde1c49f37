#pragma once
// The park's side of entering and leaving the puzzle: the park audio manager's sound
// effects switched over, and the puzzle controller's coin balance shown.
#include "puzzle/framework/popup/puzzle_mode_host.h"

namespace Lexigrid {

class ParkPuzzleModeHost : public quillon::PuzzleModeHost {
 public:
  void ToggleParkSfx() override;
  void RefreshCoins() override;
};

}  // namespace Lexigrid

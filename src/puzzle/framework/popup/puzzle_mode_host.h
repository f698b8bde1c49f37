#pragma once
// What entering and leaving the puzzle mode asks of the game around the puzzle: switch the
// park's sound effects over, and have the puzzle's controller show its coin balance. The
// scene wires the game's own in.
namespace quillon {

class PuzzleModeHost {
 public:
  virtual ~PuzzleModeHost() = default;
  virtual void ToggleParkSfx() = 0;
  virtual void RefreshCoins() = 0;
};

}  // namespace quillon

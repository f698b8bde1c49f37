/*
 * Passes the popup manager's two mode-switch requests on to the park's audio manager and the
 * puzzle's game controller, and drops a request whose receiver does not exist.
 */
#include "puzzle/entry/park_puzzle_mode_host.h"

#include "park/audio/audio_manager.h"
#include "puzzle/game/game_controller.h"

namespace Lexigrid {

void ParkPuzzleModeHost::ToggleParkSfx() {
  if (AudioManager::Instance != nullptr) {
    AudioManager::Instance->ToggleSfx();
  }
}

void ParkPuzzleModeHost::RefreshCoins() {
  if (GameController::Exists()) {
    GameController::Instance()->OnRefreshMoneyCoin();
  }
}

}  // namespace Lexigrid

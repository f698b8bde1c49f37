/*
 * Counts fixed steps until the button's image may be switched on, and passes a press to the popup
 * manager, which opens the puzzle canvas.
 */
#include "puzzle/entry/lexigrid_button.h"

#include "engine/core/reference_visitor.h"
#include "engine/core/time.h"
#include "park/core/game_manager.h"
#include "puzzle/framework/popup/popup_manager.h"

void LexigridButton::FixedUpdate() {
  _FullScreenAdCoolTime += engine::Time::fixedDeltaTime;
  // The time keeps adding up while the level is too low, so a player reaching level 3 after 50 s
  // gets the image on the next fixed step.
  if (_FullScreenAdCoolTime > kWaitSeconds && GameManager::currentPlayLv > kAboveParkLevel) {
    _FullScreenAdCoolTime = 0.0f;
    if (image) {
      image->SetEnabled(true);
    }
  }
}

void LexigridButton::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(image);
}

void LexigridButton::OnClickLexigridButton() {
  if (quillon::PopupManager::Exists()) {
    quillon::PopupManager::Instance()->OnShowLexigridCanvas(true);
  }
}

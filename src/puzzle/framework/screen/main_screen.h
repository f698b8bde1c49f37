#pragma once
// The puzzle's home screen. The scene binds its consent buttons to these handlers and wires
// the ads plugin's consent facade in; leaving the puzzle from here belongs to the puzzle's
// entry (OnShowLexigridCanvas) and is bound by the puzzle.
#include <memory>

#include "puzzle/framework/popup/consent_gateway.h"
#include "puzzle/framework/screen/screen.h"

namespace quillon {

class MainScreen : public Screen {
 public:
  // Set in the scene.
  std::shared_ptr<ConsentGateway> consentGateway;

  // Opens the "consent" popup, without the banner, while no consent has been recorded.
  void CheckForGDPR();
  void OnUserClickAccept();
  void OnUserClickCancel();
};

}  // namespace quillon

#pragma once
// Opens the puzzle's dialogs by id over the current screen and keeps the popups that are
// open, in opening order; the back key closes the last one when it may (and is swallowed
// when it may not).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "puzzle/framework/popup/ad_display.h"
#include "puzzle/framework/popup/consent_gateway.h"
#include "puzzle/framework/popup/popup.h"
#include "puzzle/framework/popup/puzzle_mode_host.h"
#include "puzzle/framework/utilities/singleton_component.h"

namespace quillon {

struct PopupInfo {
  std::string popupId;
  engine::Ref<Popup> popup;
};

class PopupManager : public SingletonComponent<PopupManager> {
 public:
  // Set in the scene.
  std::vector<PopupInfo> popupInfos;
  engine::Ref<engine::GameObject> _canvas;
  std::shared_ptr<AdDisplay> adDisplay;
  std::shared_ptr<ConsentGateway> adsPlugin;
  std::shared_ptr<PuzzleModeHost> puzzleModeHost;

  // Runtime state: popups opened and not yet hidden, in opening order (one shown twice is
  // listed twice).
  std::vector<engine::Ref<Popup>> activePopups;

  void Awake() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  void Show(const std::string& id) { Show(id, {}, nullptr); }
  void Show(const std::string& id, const Popup::PopupData& inData) { Show(id, inData, nullptr); }
  void Show(const std::string& id, const Popup::PopupData& inData, Popup::PopupClosed popupClosed);
  // Shows the popup and asks the ads plugin to hide its banner.
  void ShowNoAd(const std::string& id);
  // The back key: closes the last open popup if it allows; true whenever one is open.
  bool CloseActivePopup();
  void OnPopupHiding(Popup* popup);
  Popup* GetPopupById(const std::string& id) const;
  // Enters (true) or leaves (false) the puzzle mode: the puzzle canvas shows or hides, the
  // park's sound effects are switched over both ways, and the puzzle's music starts (with
  // the coin balance refreshed) or stops. Screens and popups keep their state in between.
  void OnShowLexigridCanvas(bool isShow);
};

}  // namespace quillon

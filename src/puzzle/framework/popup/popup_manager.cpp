/*
 * Finds popups by id, keeps a list of the open ones and switches the whole puzzle mode on and off.
 * Show adds a popup to the list, and the popup takes itself off through OnPopupHiding when it
 * hides, so the list follows closings from buttons as well as from the back key. The mode switch
 * works on the canvas, sounds and coins and leaves the list alone.
 */
#include "puzzle/framework/popup/popup_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/reference_visitor.h"
#include "puzzle/framework/sound/sound_manager.h"

namespace quillon {
namespace {
constexpr const char* kTag = "[PopupController]";
constexpr const char* kMusicId = "bkg-music";
}  // namespace

void PopupManager::Awake() {
  SetInstance();
  activePopups.clear();
  for (const PopupInfo& info : popupInfos) {
    if (info.popup) {
      info.popup->Initialize();
    }
  }
}

void PopupManager::VisitReferences(engine::ReferenceVisitor& visit) {
  for (PopupInfo& info : popupInfos) {
    visit(info.popup);
  }
  visit(_canvas, activePopups);
}

void PopupManager::Show(const std::string& id, const Popup::PopupData& inData,
                        Popup::PopupClosed popupClosed) {
  Popup* popup = GetPopupById(id);
  if (!popup) {
    engine::Log::Error(kTag, "Popup with id {} does not exist", id);
    return;
  }
  // Listed before it is shown, so a popup that hides itself from within OnShowing is already there
  // to be taken off.
  activePopups.emplace_back(popup);
  popup->Show(inData, std::move(popupClosed));
}

void PopupManager::ShowNoAd(const std::string& id) {
  Show(id, {}, nullptr);
  if (adsPlugin) {
    // Popup::Hide without data asks for the banner back through adDisplay.
    adsPlugin->HideBanner();
  }
}

bool PopupManager::CloseActivePopup() {
  // Popups destroyed while open never reported their hiding; dropping them first means back() is a
  // live popup.
  std::erase_if(activePopups, [](const engine::Ref<Popup>& popup) { return !popup; });
  if (activePopups.empty()) {
    return false;
  }
  Popup* top = activePopups.back().get();
  if (top->CanAndroidBackClosePopup()) {
    top->Hide(true);
  }
  return true;
}

void PopupManager::OnPopupHiding(Popup* popup) {
  // Searches from the end because a popup shown twice is listed twice: hiding A in [A, B, A] finds
  // index 2, and next(last).base() is the forward iterator to that same entry, leaving [A, B].
  auto last = std::find(activePopups.rbegin(), activePopups.rend(), popup);
  if (last != activePopups.rend()) {
    activePopups.erase(std::next(last).base());
  }
}

Popup* PopupManager::GetPopupById(const std::string& id) const {
  // The first entry wins when two share an id.
  for (const PopupInfo& info : popupInfos) {
    if (info.popupId == id) {
      return info.popup.get();
    }
  }
  return nullptr;
}

void PopupManager::OnShowLexigridCanvas(bool isShow) {
  if (_canvas) {
    _canvas->SetActive(isShow);
  }
  if (puzzleModeHost) {
    // The toggle does not depend on isShow, so entering and leaving must alternate to keep the
    // park's sound in step with the mode.
    puzzleModeHost->ToggleParkSfx();
  }
  if (!SoundManager::Exists()) {
    engine::Log::Warning(kTag, "No sound manager for the puzzle's music");
  } else if (isShow) {
    SoundManager::Instance()->Play(kMusicId, true, 0.0f);
  } else {
    SoundManager::Instance()->Stop(kMusicId);
  }
  if (isShow && puzzleModeHost) {
    puzzleModeHost->RefreshCoins();
  }
}

}  // namespace quillon

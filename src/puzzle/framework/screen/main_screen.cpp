/*
 * Opens the consent popup while no consent is recorded and passes the user's answer to the consent
 * gateway.
 */
#include "puzzle/framework/screen/main_screen.h"

#include "engine/core/log.h"
#include "puzzle/framework/popup/popup_manager.h"

namespace quillon {
namespace {
constexpr const char* kTag = "[MainScreen]";
}  // namespace

void MainScreen::CheckForGDPR() {
  if (!consentGateway) {
    engine::Log::Warning(kTag, "no consent service is wired; the consent question is skipped");
    return;
  }
  // Without a popup manager nothing is shown or recorded, so a later call can still ask.
  if (!consentGateway->IsConsentRecorded() && PopupManager::Instance()) {
    PopupManager::Instance()->ShowNoAd("consent");
  }
}

void MainScreen::OnUserClickAccept() {
  if (consentGateway) {
    consentGateway->RecordConsent(true);
  }
}

void MainScreen::OnUserClickCancel() {
  if (consentGateway) {
    // A refusal is handed over as an answer of its own, not dropped.
    consentGateway->RecordConsent(false);
  }
}

}  // namespace quillon

#pragma once
// The puzzle framework's two seams on the advertisement side, wired to the game's own: the
// popups' banner and medium-rectangle requests go to the ad manager, the home screen's
// consent question to the ads plugin's consent facade.
#include "puzzle/framework/popup/ad_display.h"
#include "puzzle/framework/popup/consent_gateway.h"

namespace scenes::puzzle {

class ParkAdDisplay : public quillon::AdDisplay {
 public:
  void ShowBanner() override;
  void HideMRecAds() override;
};

class PluginConsentGateway : public quillon::ConsentGateway {
 public:
  void HideBanner() override;
  bool IsConsentRecorded() const override;
  void RecordConsent(bool granted) override;
};

}  // namespace scenes::puzzle

#pragma once
// The little the puzzle's screens need of the ads plugin's consent and banner facade: hide
// the banner, ask whether the user's consent has been recorded, record it. The scene wires
// the platform's consent service in.
namespace quillon {

class ConsentGateway {
 public:
  virtual ~ConsentGateway() = default;
  virtual void HideBanner() = 0;
  virtual bool IsConsentRecorded() const = 0;
  virtual void RecordConsent(bool granted) = 0;
};

}  // namespace quillon

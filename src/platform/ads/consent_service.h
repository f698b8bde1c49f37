#pragma once
// Stand-in for the phone's consent service: before ads are requested the game updates the
// consent information, then has the service show its consent form if the player has not
// answered it yet, and asks whether ads may be requested.
//
//   consent.RequestInfoUpdate({.tagForUnderAgeOfConsent = false}, [&](auto error) {
//     consent.LoadAndShowFormIfRequired([&](auto error) {
//       if (!error && consent.CanRequestAds()) StartMobileAds();
//     });
//   });
//
// The answer is kept in the preferences under kAnswerKey, so the form is shown once per
// data folder; a setting may answer it ahead (`answeredAhead`), and then no form is shown.
// Completions run from Step, on the main thread, never inside the call that asked.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/consent_answer.h"

namespace platform {

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

class ConsentService {
 public:
  using Completion = std::function<void(const std::optional<std::string>& error)>;

  static constexpr const char* kTag = "[ConsentService]";
  static constexpr const char* kAnswerKey = "ads.consent";
  // The information update is a round trip to the service's server on a phone.
  static constexpr float kUpdateSeconds = 0.4f;

  explicit ConsentService(ConsentAnswer answeredAhead = ConsentAnswer::Unknown)
      : answeredAhead_(answeredAhead) {}

  void RequestInfoUpdate(const ConsentRequestParameters& parameters, Completion done);
  // Shows the form when the answer is still unknown; `dismissed` runs once it is answered
  // (at once, on the next step, when no form is needed). An error when the information was
  // never updated.
  void LoadAndShowFormIfRequired(Completion dismissed);
  // Ads may be requested once consent is granted and the player is not under age.
  bool CanRequestAds() const;

  bool formShowing() const { return formShowing_; }
  // The form's two buttons.
  void AnswerForm(bool granted);

  void Step(float dt);

  static ConsentAnswer StoredAnswer();
  // Stores the answer and flushes the preferences, as a phone's service keeps it.
  static void StoreAnswer(ConsentAnswer answer);

 private:
  void Deliver(Completion done, std::optional<std::string> error);

  // --- Runtime state ---
  ConsentAnswer answeredAhead_;
  bool infoUpdated_ = false;
  bool underAge_ = false;
  bool formShowing_ = false;
  float updateLeft_ = 0.0f;
  Completion updateDone_;
  Completion formDismissed_;
  struct Pending {
    Completion done;
    std::optional<std::string> error;
  };
  std::vector<Pending> pending_;
};

}  // namespace platform

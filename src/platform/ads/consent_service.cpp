/*
 * Runs the consent flow: an information update on a timer, then a form if no answer is stored,
 * then the check whether ads may be requested. Completions are queued by Deliver and run by Step,
 * while the answer itself lives in the preferences and is read afresh each time it is needed.
 */
#include "platform/ads/consent_service.h"

#include "engine/core/log.h"
#include "engine/core/prefs.h"

namespace platform {

void ConsentService::RequestInfoUpdate(const ConsentRequestParameters& parameters,
                                       Completion done) {
  underAge_ = parameters.tagForUnderAgeOfConsent;
  updateDone_ = std::move(done);
  updateLeft_ = kUpdateSeconds;
}

void ConsentService::LoadAndShowFormIfRequired(Completion dismissed) {
  if (!infoUpdated_) {
    Deliver(std::move(dismissed), "consent information was not updated before the form");
    return;
  }
  // An answer given ahead only fills a gap: one already stored is never replaced. Once stored
  // here, it makes the next test skip the form.
  if (answeredAhead_ != ConsentAnswer::Unknown && StoredAnswer() == ConsentAnswer::Unknown) {
    engine::Log::Info(kTag, "consent answered ahead: {}", ConsentAnswerName(answeredAhead_));
    StoreAnswer(answeredAhead_);
  }
  if (StoredAnswer() != ConsentAnswer::Unknown) {
    Deliver(std::move(dismissed), std::nullopt);
    return;
  }
  formDismissed_ = std::move(dismissed);
  formShowing_ = true;
  engine::Log::Info(kTag, "consent form shown");
}

bool ConsentService::CanRequestAds() const {
  return !underAge_ && StoredAnswer() == ConsentAnswer::Granted;
}

void ConsentService::AnswerForm(bool granted) {
  if (!formShowing_) {
    engine::Log::Warning(kTag, "no consent form is open; answer ignored");
    return;
  }
  formShowing_ = false;
  StoreAnswer(granted ? ConsentAnswer::Granted : ConsentAnswer::Denied);
  engine::Log::Info(kTag, "consent form answered: {}", granted ? "granted" : "denied");
  Deliver(std::move(formDismissed_), std::nullopt);
  formDismissed_ = nullptr;
}

void ConsentService::Step(float dt) {
  // The held completion doubles as the mark of an update under way, so it is cleared when the time
  // is up.
  if (updateDone_) {
    updateLeft_ -= dt;
    if (updateLeft_ <= 0.0f) {
      infoUpdated_ = true;
      Deliver(std::move(updateDone_), std::nullopt);
      updateDone_ = nullptr;
    }
  }
  std::vector<Pending> due;
  // The queue is swapped out because a completion may call Deliver. What it adds, such as a form
  // request made from the update's completion, waits for the next Step.
  due.swap(pending_);
  for (Pending& call : due) {
    if (call.done) {
      call.done(call.error);
    }
  }
}

void ConsentService::Deliver(Completion done, std::optional<std::string> error) {
  pending_.push_back({std::move(done), std::move(error)});
}

ConsentAnswer ConsentService::StoredAnswer() {
  return ParseConsentAnswer(engine::Prefs::GetString(kAnswerKey, "ask"))
      .value_or(ConsentAnswer::Unknown);
}

void ConsentService::StoreAnswer(ConsentAnswer answer) {
  // Unknown is kept as the absence of the key, which StoredAnswer reads back through its "ask"
  // default.
  if (answer == ConsentAnswer::Unknown) {
    engine::Prefs::DeleteKey(kAnswerKey);
  } else {
    engine::Prefs::SetString(kAnswerKey, std::string(ConsentAnswerName(answer)));
  }
  engine::Prefs::Save();
}

}  // namespace platform

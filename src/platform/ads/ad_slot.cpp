/*
 * Moves one ad through its states, with Step counting down a load whose outcome was already fixed
 * when StartLoad was called.
 */
#include "platform/ads/ad_slot.h"

namespace platform {

bool AdSlot::StartLoad(float latency, bool fills, LoadDone done) {
  if (state_ == AdState::Loading || state_ == AdState::Showing) {
    return false;
  }
  state_ = AdState::Loading;
  loadLeft_ = latency;
  fills_ = fills;
  done_ = std::move(done);
  return true;
}

bool AdSlot::BeginShow() {
  if (state_ != AdState::Ready) {
    return false;
  }
  state_ = AdState::Showing;
  return true;
}

void AdSlot::EndShow() {
  if (state_ == AdState::Showing) {
    state_ = AdState::Closed;
  }
}

void AdSlot::Clear() {
  state_ = AdState::NotLoaded;
  done_ = nullptr;
}

void AdSlot::Step(float dt) {
  if (state_ != AdState::Loading) {
    return;
  }
  loadLeft_ -= dt;
  if (loadLeft_ > kTimeEpsilon) {
    return;
  }
  state_ = fills_ ? AdState::Ready : AdState::NotLoaded;
  // The completion is taken out of the slot and the state settled first, so that it may call
  // StartLoad again without its new completion being wiped.
  LoadDone done = std::move(done_);
  done_ = nullptr;
  if (done) {
    done(fills_ ? std::nullopt : std::optional<std::string>(kNoFillError));
  }
}

}  // namespace platform

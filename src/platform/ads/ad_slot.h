#pragma once
// One ad of one format, as an ad service holds it: a load request travels the (simulated)
// network for its latency and comes back filled or not; a filled ad is ready until it is
// shown; a shown ad is closed until it is loaded again.
//
//   slot.StartLoad(network.DrawLatency(), network.DrawFill(AdFormat::Rewarded), done);
//   ... slot.Step(dt) each frame: `done` runs on the frame the load comes back ...
//   if (slot.BeginShow()) { ... slot.EndShow(); }
#include <functional>
#include <optional>
#include <string>

#include "platform/ads/ad_format.h"

namespace platform {

class AdSlot {
 public:
  using LoadDone = std::function<void(const std::optional<std::string>& error)>;

  static constexpr const char* kNoFillError = "No fill";
  // Frame times summed in floats fall short of a round latency by a hair.
  static constexpr float kTimeEpsilon = 1e-4f;

  AdState state() const { return state_; }
  bool ready() const { return state_ == AdState::Ready; }

  // Refused (false) while a load is on its way or the ad is on screen.
  bool StartLoad(float latency, bool fills, LoadDone done);
  // Ready → showing; false from any other state.
  bool BeginShow();
  // Showing → closed.
  void EndShow();
  // Back to not loaded, forgetting a load on its way (its completion never runs).
  void Clear();

  void Step(float dt);

 private:
  // --- Runtime state ---
  AdState state_ = AdState::NotLoaded;
  float loadLeft_ = 0.0f;
  bool fills_ = false;
  LoadDone done_;
};

}  // namespace platform

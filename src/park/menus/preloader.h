#pragma once
// The start-up scene's component: shows the loading screen, sets the frame rate and the
// quality, and loads the park scene. The loading screen outlives the start-up scene (its
// object survives scene loads): its bar fills as the park is built and settles, and once it
// is full and has been seen for kMinimumSeconds, StopLoadingScreen tints the picture and
// fades it out over a second before hiding the screen. It takes the player's taps until
// the fade begins; from then on they reach the park showing through.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/image.h"

class Preloader : public engine::Component {
 public:
  static constexpr const char* kParkScene = "GameScene";
  static constexpr float kFadeSeconds = 1.0f;
  // The tint the picture takes as it fades (red 80, green 100, blue 120 of 255).
  static constexpr glm::vec4 kFadeColor{80.0f / 255.0f, 100.0f / 255.0f, 120.0f / 255.0f, 1.0f};
  // Long enough to read the screen, short enough not to keep a player waiting.
  static constexpr float kMinimumSeconds = 0.8f;
  // Frames the park runs, after it is built, before it counts as ready: every component has
  // started and the first frame has been laid out and drawn.
  static constexpr int kSettleFrames = 3;
  static constexpr float kBarFillPerSecond = 1.6f;

  // Set in the scene.
  engine::Ref<engine::GameObject> loadingScreenPanel;
  engine::Ref<engine::ui::Image> loadingImagePanel;
  engine::Ref<engine::ui::Image> progressBar;  // a filled image, 0 to 1

  void VisitReferences(engine::ReferenceVisitor& visit) override {
    visit(loadingScreenPanel, loadingImagePanel, progressBar);
  }
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void StartLoadingScreen();
  void StopLoadingScreen();

  // How far the load has come, 0 to 1.
  float LoadProgress() const;
  // Whether the screen has begun to fade out.
  bool stopping() const { return stopping_; }

 private:
  // Runtime state.
  float shownSeconds_ = 0.0f;
  float barShown_ = 0.0f;
  int parkFrames_ = 0;
  bool stopping_ = false;
};

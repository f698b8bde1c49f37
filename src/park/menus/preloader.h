#pragma once
// The start-up scene's component: shows the loading screen, sets the frame rate and the
// quality, and loads the park scene.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"

class Preloader : public engine::Component {
 public:
  static constexpr const char* kParkScene = "GameScene";

  // Set in the scene.
  engine::Ref<engine::GameObject> loadingScreenPanel;

  void VisitReferences(engine::ReferenceVisitor& visit) override { visit(loadingScreenPanel); }
  void OnEnable() override;
  void StartLoadingScreen();
};

#pragma once
// The panel shown whenever a new slide opens: a check mark for each open slide of the
// current pack (those of the first three with customers) and the pack bar between them.
// Closing it raises NEW_SLIDE_CLOSE and, from player level 6 on, asks for an interstitial.
//
// Set in the scene: the fields below; `checkMarks` holds three objects.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

class NewSlide : public engine::Component {
 public:
  static constexpr int kPackSlides = 3;
  // Closing above this player level is followed by an interstitial.
  static constexpr int32_t kInterstitialAboveLevel = 5;

  NewSlide() = default;
  NewSlide(const NewSlide&) = default;

  engine::Ref<engine::GameObject> lvlUpPanel;
  engine::Ref<engine::ui::Button> closeBtn, _closeBtn, backgroundBtn;
  std::vector<engine::Ref<engine::GameObject>> checkMarks;
  engine::Ref<engine::ui::Image> firstBar, secondBar;
  std::shared_ptr<const engine::audio::AudioClip> openPanelSfx, buttonClickSfx;

  void VisitReferences(engine::ReferenceVisitor& visit) override;
  void OnEnable() override;
  void OnDisable() override;

  void OpenPanel();
  void ClosePanel();

 private:
  static int OpenSlidesOfPack();
};

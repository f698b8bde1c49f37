#pragma once
// Where the gallery keeps its landmarks: the widgets that tests, tools and curious readers
// want to find without walking the hierarchy by name. It sits on the gallery's canvas.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "scenes/gallery/click_counter.h"
#include "scenes/gallery/wave_graphic.h"

namespace scenes::gallery {

class GalleryIndex : public engine::Component {
 public:
  GalleryIndex() = default;
  GalleryIndex(const GalleryIndex&) = default;

  // The gallery in the current loop's scenes, or null.
  static GalleryIndex* Find();

  engine::Ref<engine::ui::Button> tapButton;
  engine::Ref<ClickCounter> clicks;
  engine::Ref<engine::ui::Button> disabledButton;
  engine::Ref<engine::ui::Toggle> soundToggle;
  engine::Ref<engine::ui::Slider> slider;
  engine::Ref<engine::ui::Image> bar;
  engine::Ref<engine::ui::Image> ring;
  engine::Ref<engine::ui::ScrollRect> list;
  engine::Ref<engine::ui::CanvasGroup> breathingGroup;
  engine::Ref<engine::ui::CanvasGroup> hideableGroup;
  engine::Ref<engine::ui::Button> hideButton;
  engine::Ref<engine::ui::Button> innerButton;
  engine::Ref<engine::ui::RectTransform> worldWindow;
  // Redrawn every frame: something to watch to see frames go by.
  engine::Ref<WaveGraphic> wave;

  void VisitReferences(engine::ReferenceVisitor& visit) override {
    visit(tapButton, clicks, disabledButton, soundToggle, slider, bar, ring, list, breathingGroup,
          hideableGroup, hideButton, innerButton, worldWindow, wave);
  }
};

}  // namespace scenes::gallery

/*
 * Finds a card's widgets by node path, hooks listeners to them and records the landmarks in the
 * index. A widget's change event carries the new state to labels and fills. The listeners hold
 * Refs and check them on each call, because a view may be destroyed before the widget that drives
 * it. Where a needed widget is missing, that part stays unbound and the rest still works.
 */
#include "scenes/gallery/gallery_controls.h"

#include <cmath>
#include <string>

#include "engine/ui/ui_tweens.h"

namespace scenes::gallery {
namespace {

using engine::ui::Image;

std::string Percent(float share) {
  // Rounds to the nearest whole percent where a bare cast would cut off: 0.297 gives "30%", not
  // "29%".
  return std::to_string(static_cast<int>(std::lround(share * 100.0f))) + "%";
}

// A label below the toggles tells their state.
void BindToggles(const GalleryCard& card, GalleryIndex& index) {
  auto* sound = card.Find<engine::ui::Toggle>("Toggles/Sound");
  auto* music = card.Find<engine::ui::Toggle>("Toggles/Music");
  auto* state = card.Find<engine::ui::Text>("Toggle State");
  if (sound == nullptr || music == nullptr || state == nullptr) {
    return;
  }
  engine::Ref<engine::ui::Text> stateRef(state);
  engine::Ref<engine::ui::Toggle> soundRef(sound);
  engine::Ref<engine::ui::Toggle> musicRef(music);
  // The bool is ignored: either toggle can fire this, and the text needs the state of both.
  auto show = [stateRef, soundRef, musicRef](bool) {
    if (stateRef && soundRef && musicRef) {
      stateRef->SetText(std::string("Sound ") + (soundRef->isOn() ? "on" : "off") + ", music " +
                        (musicRef->isOn() ? "on" : "off"));
    }
  };
  sound->onValueChanged.AddListener(show);
  music->onValueChanged.AddListener(show);
  // Writes the starting state, before any toggle has changed.
  show(true);
  index.soundToggle = sound;
}

// What the slider drives: two labels and two fills.
struct SliderViews {
  engine::Ref<engine::ui::Text> value;
  engine::Ref<engine::ui::Text> percent;
  engine::Ref<Image> bar;
  engine::Ref<Image> ring;
};

void ShowSliderValue(engine::ui::Slider* slider, SliderViews views) {
  slider->onValueChanged.AddListener([views](float share) {
    // All four views must be there, or none of them is updated.
    if (views.value && views.percent && views.bar && views.ring) {
      views.value->SetText("Slider value: " + Percent(share));
      views.percent->SetText(Percent(share));
      views.bar->SetFillAmount(share);
      views.ring->SetFillAmount(share);
    }
  });
}

// Fills that run on their own, tweened: a pie timer going round, a level rising and falling.
void AnimateFills(const GalleryCard& card) {
  if (Image* pie = card.Find<Image>("Pie/Fill")) {
    // Loops without end; Restart jumps back to the starting fill, so the pie goes round instead of
    // running backwards.
    engine::ui::DOFillAmount(pie, 1.0f, 3.0f)
        .SetEase(engine::tween::Ease::Linear)
        .SetLoops(-1, engine::tween::LoopType::Restart);
  }
  if (Image* level = card.Find<Image>("Level/Fill")) {
    engine::ui::DOFillAmount(level, 0.95f, 1.6f)
        .SetEase(engine::tween::Ease::InOutSine)
        .SetLoops(-1, engine::tween::LoopType::Yoyo);
  }
}

}  // namespace

void BindButtonsCard(const GalleryCard& card, GalleryIndex& index) {
  auto* tap = card.Find<engine::ui::Button>("Tap Button");
  auto* count = card.Find<engine::ui::Text>("Clicks");
  if (tap != nullptr && count != nullptr) {
    auto* counter = tap->gameObject()->AddComponent<ClickCounter>();
    // The label is set before Watch, which shows the count at once when the counter is enabled:
    // "Clicks: 0".
    counter->label = count;
    counter->Watch(tap);
    index.tapButton = tap;
    index.clicks = counter;
  }
  index.disabledButton = card.Find<engine::ui::Button>("Disabled Button");
  BindToggles(card, index);
}

void BindFillsCard(const GalleryCard& card, GalleryIndex& index) {
  auto* slider = card.Find<engine::ui::Slider>("Slider");
  SliderViews views{card.Find<engine::ui::Text>("Slider Value"),
                    card.Find<engine::ui::Text>("Ring/Fill/Percent"), card.Find<Image>("Bar/Fill"),
                    card.Find<Image>("Ring/Fill")};
  if (slider != nullptr) {
    ShowSliderValue(slider, views);
    // Comes after the listener is attached, so a change event raised here reaches the labels and
    // fills as 65%.
    slider->SetValue(0.65f);
  }
  AnimateFills(card);
  index.slider = slider;
  index.bar = views.bar;
  index.ring = views.ring;
}

}  // namespace scenes::gallery

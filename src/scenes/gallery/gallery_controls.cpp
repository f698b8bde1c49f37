#include "scenes/gallery/gallery_controls.h"

#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/ui_tweens.h"
#include "scenes/gallery/gallery_kit.h"
#include "scenes/gallery/shape_sprite.h"

namespace scenes::gallery {
namespace {

using engine::ui::Image;
using engine::ui::TextAnchor;

std::string Percent(float share) {
  return std::to_string(static_cast<int>(std::lround(share * 100.0f))) + "%";
}

// Toggles share a row through a horizontal layout group; a label below tells their state.
void AddToggles(RectTransform* card, GalleryIndex& index) {
  RectTransform* row = RectTransform::Create("Toggles", card);
  PlaceTopLeft(row, kCardPadding, 300.0f, 462.0f, 80.0f);
  auto* group = row->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
  group->SetSpacing(14.0f);
  engine::ui::Toggle* sound = MakeToggle(row, "Sound", true);
  engine::ui::Toggle* music = MakeToggle(row, "Music", false);
  engine::ui::Text* state =
      Place(Label(card, "", 26.0f, TextAnchor::MiddleLeft, palette::kMutedInk), kCardPadding,
            388.0f, 462.0f, 40.0f);
  engine::Ref<engine::ui::Text> stateRef(state);
  engine::Ref<engine::ui::Toggle> soundRef(sound);
  engine::Ref<engine::ui::Toggle> musicRef(music);
  auto show = [stateRef, soundRef, musicRef](bool) {
    if (stateRef && soundRef && musicRef) {
      stateRef->SetText(std::string("Sound ") + (soundRef->isOn() ? "on" : "off") + ", music " +
                        (musicRef->isOn() ? "on" : "off"));
    }
  };
  sound->onValueChanged.AddListener(show);
  music->onValueChanged.AddListener(show);
  show(true);
  index.soundToggle = sound;
}

// A track with a filled image inside it, `inset` units in from the track's edges.
Image* FilledIn(RectTransform* track, Image::FillMethod method, glm::vec4 color, float inset) {
  Image* fill = Box("Fill", track, color, false);
  fill->rectTransform()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  fill->rectTransform()->SetOffsetMin({inset, inset});
  fill->rectTransform()->SetOffsetMax({-inset, -inset});
  fill->SetType(Image::Type::Filled);
  fill->SetFillMethod(method);
  return fill;
}

// A round picture (disc or ring) with a radial fill of the same shape over it.
Image* RoundFill(RectTransform* card, ShapeSprite::Shape shape, glm::vec4 color, float x) {
  Image* back = Place(Box("Round", card, palette::kInset, false), x, 272.0f, 144.0f, 144.0f);
  back->gameObject()->AddComponent<ShapeSprite>()->shape = shape;
  Image* fill = FilledIn(back->rectTransform(), Image::FillMethod::Radial360, color, 0.0f);
  fill->SetFillOrigin(Image::Origin360::Top);
  fill->gameObject()->AddComponent<ShapeSprite>()->shape = shape;
  return fill;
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
    if (views.value && views.percent && views.bar && views.ring) {
      views.value->SetText("Slider value: " + Percent(share));
      views.percent->SetText(Percent(share));
      views.bar->SetFillAmount(share);
      views.ring->SetFillAmount(share);
    }
  });
}

// Fills that run on their own, tweened: a pie timer going round, a level rising and falling.
void AddAnimatedFills(RectTransform* card) {
  Image* pie = RoundFill(card, ShapeSprite::Shape::Disc, palette::kAqua, 196.0f);
  pie->SetFillAmount(0.0f);
  engine::ui::DOFillAmount(pie, 1.0f, 3.0f)
      .SetEase(engine::tween::Ease::Linear)
      .SetLoops(-1, engine::tween::LoopType::Restart);
  Image* column = Place(Box("Level", card, palette::kInset, false), 368.0f, 272.0f, 118.0f, 144.0f);
  Image* level =
      FilledIn(column->rectTransform(), Image::FillMethod::Vertical, palette::kCoral, 6.0f);
  level->SetFillAmount(0.15f);
  engine::ui::DOFillAmount(level, 0.95f, 1.6f)
      .SetEase(engine::tween::Ease::InOutSine)
      .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

}  // namespace

void BuildButtonsCard(RectTransform* card, GalleryIndex& index) {
  engine::ui::Button* tap = Place(MakeButton(card, "Tap Button", "Tap me", palette::kCoral),
                                  kCardPadding, 84.0f, 250.0f, 100.0f);
  engine::ui::Text* count =
      Place(Label(card, "", 36.0f, TextAnchor::MiddleLeft, palette::kInk, true), 294.0f, 84.0f,
            192.0f, 100.0f);
  auto* counter = tap->gameObject()->AddComponent<ClickCounter>();
  counter->label = count;
  counter->Watch(tap);

  engine::ui::Button* disabled =
      Place(MakeButton(card, "Disabled Button", "Disabled", palette::kAqua), kCardPadding, 200.0f,
            250.0f, 84.0f);
  disabled->SetInteractable(false);
  Place(Label(card, "dimmed by its disabled tint; ignores the pointer", 22.0f,
              TextAnchor::MiddleLeft, palette::kMutedInk),
        294.0f, 200.0f, 192.0f, 84.0f);

  AddToggles(card, index);
  index.tapButton = tap;
  index.clicks = counter;
  index.disabledButton = disabled;
}

void BuildFillsCard(RectTransform* card, GalleryIndex& index) {
  engine::ui::Text* value = Place(Label(card, "", 28.0f), kCardPadding, 76.0f, 462.0f, 40.0f);
  engine::ui::Slider* slider =
      Place(MakeSlider(card, "Slider"), kCardPadding, 120.0f, 462.0f, 60.0f);
  Image* track =
      Place(Box("Bar", card, palette::kInset, false), kCardPadding, 204.0f, 462.0f, 44.0f);
  Image* bar =
      FilledIn(track->rectTransform(), Image::FillMethod::Horizontal, palette::kMint, 6.0f);
  Image* ring = RoundFill(card, ShapeSprite::Shape::Ring, palette::kSun, kCardPadding);
  engine::ui::Text* percent =
      Label(ring->rectTransform(), "", 34.0f, TextAnchor::MiddleCenter, palette::kInk, true);
  ShowSliderValue(slider, {value, percent, bar, ring});
  slider->SetValue(0.65f);
  AddAnimatedFills(card);
  index.slider = slider;
  index.bar = bar;
  index.ring = ring;
}

}  // namespace scenes::gallery

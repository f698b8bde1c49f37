/*
 * Builds widgets in code by nesting rectangles and graphics. Box and Label are the base pieces;
 * the card, button, toggle and slider factories put them together and hand the inner parts to the
 * control component. Child parts are stretched over their parent or anchored to its edge, so they
 * follow when the root is resized. Card places itself, while the control factories leave the
 * root's place and size to the caller or a layout group.
 */
#include "scenes/gallery/gallery_kit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace scenes::gallery {
namespace {

using engine::ui::Image;
using engine::ui::TextAnchor;

// Stretches `rect` over its parent, `inset` in from every edge.
void Fill(RectTransform* rect, float inset = 0.0f) {
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetOffsetMin({inset, inset});
  // The max offset is measured from the top-right corner, so moving inwards is negative.
  rect->SetOffsetMax({-inset, -inset});
}

}  // namespace

// Turns hue, saturation and value into RGB without a branch per sector. Taking off the floor wraps
// any number of turns, negative ones too, into one turn, which is then split into six sectors.
// Each channel runs the same ramp from its own offset. For 0 turns at full saturation and value, k
// is 5, 3 and 1, the clamped terms are 0, 1 and 1, and the result is red.
glm::vec4 Hue(float turns, float saturation, float value) {
  float h = (turns - std::floor(turns)) * 6.0f;
  auto channel = [&](float offset) {
    float k = std::fmod(offset + h, 6.0f);
    return value - value * saturation * std::clamp(std::min(k, 4.0f - k), 0.0f, 1.0f);
  };
  return {channel(5.0f), channel(3.0f), channel(1.0f), 1.0f};
}

void PlaceTopLeft(RectTransform* rect, float x, float y, float w, float h) {
  // Both anchors and the pivot are the top-left corner. The layout's y grows upwards, so a
  // distance of 14 down is stored as -14.
  rect->SetLayout({0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {x, -y}, {w, h});
}

Image* Box(const std::string& name, RectTransform* parent, glm::vec4 color, bool raycastTarget) {
  auto* image = RectTransform::Create(name, parent)->gameObject()->AddComponent<Image>();
  image->SetColor(color);
  image->raycastTarget = raycastTarget;
  return image;
}

engine::ui::Text* Label(RectTransform* parent, const std::string& text, float size,
                        TextAnchor alignment, glm::vec4 color, bool bold) {
  RectTransform* rect = RectTransform::Create("Label", parent);
  Fill(rect);
  auto* label = rect->gameObject()->AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetAlignment(alignment);
  label->SetColor(color);
  label->SetFontStyle(bold ? engine::render::FontStyle::Bold : engine::render::FontStyle::Regular);
  label->raycastTarget = false;
  return label;
}

RectTransform* Card(RectTransform* page, const std::string& title, float x, float y, float w,
                    float h) {
  RectTransform* card = Place(Box(title, page, palette::kCard, false), x, y, w, h)->rectTransform();
  // The title covers 14 to 66 units below the card's top, which leaves 10 before kCardBody at 76.
  // Padding comes off both sides: a card 500 wide gets a title 452 wide.
  Place(Label(card, title, 34.0f, TextAnchor::MiddleLeft, palette::kSun, true), kCardPadding, 14.0f,
        w - 2.0f * kCardPadding, 52.0f);
  return card;
}

engine::ui::Button* MakeButton(RectTransform* parent, const std::string& name,
                               const std::string& caption, glm::vec4 color) {
  // The face keeps catching the pointer, since the caption laid over it never does.
  Image* face = Box(name, parent, color);
  auto* button = face->gameObject()->AddComponent<engine::ui::Button>();
  // Strong tints so every state reads at a glance (and in a screenshot).
  button->colors.highlightedColor = {0.92f, 0.92f, 0.92f, 1.0f};
  button->colors.pressedColor = {0.55f, 0.55f, 0.55f, 1.0f};
  button->colors.disabledColor = {0.45f, 0.48f, 0.55f, 0.6f};
  button->colors.fadeDuration = 0.08f;
  Label(face->rectTransform(), caption, 38.0f, TextAnchor::MiddleCenter, palette::kInk, true);
  return button;
}

engine::ui::Toggle* MakeToggle(RectTransform* parent, const std::string& caption, bool on) {
  Image* pill = Box(caption, parent, palette::kInset);
  auto* toggle = pill->gameObject()->AddComponent<engine::ui::Toggle>();
  Image* box = Box("Box", pill->rectTransform(), palette::kInk);
  box->rectTransform()->SetLayout({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {12.0f, 0.0f},
                                  {52.0f, 52.0f});
  Image* check = Box("Check", box->rectTransform(), palette::kMint, false);
  Fill(check->rectTransform(), 10.0f);
  toggle->targetGraphic = box;
  toggle->graphic = check;
  // Set once the check is wired as the toggle's graphic, and without raising a change event.
  toggle->SetIsOnWithoutNotify(on);
  engine::ui::Text* label = Label(pill->rectTransform(), caption, 28.0f);
  // Moves only the left edge: the box ends at 12 + 52 = 64, so the caption starts 12 units after
  // it.
  label->rectTransform()->SetOffsetMin({76.0f, 0.0f});
  return toggle;
}

engine::ui::Slider* MakeSlider(RectTransform* parent, const std::string& name) {
  RectTransform* root = RectTransform::Create(name, parent);
  auto* slider = root->gameObject()->AddComponent<engine::ui::Slider>();
  Image* track = Box("Track", root, palette::kInset);
  Fill(track->rectTransform(), 0.0f);
  // Takes 18 units off the top and bottom, so a slider 44 high has a track 8 high. The fill area
  // below uses the same insets to lie exactly over the track.
  track->rectTransform()->SetOffsetMin({0.0f, 18.0f});
  track->rectTransform()->SetOffsetMax({0.0f, -18.0f});
  RectTransform* fillArea = RectTransform::Create("Fill Area", root);
  Fill(fillArea);
  fillArea->SetOffsetMin({0.0f, 18.0f});
  fillArea->SetOffsetMax({0.0f, -18.0f});
  Image* fill = Box("Fill", fillArea, palette::kAqua);
  // With no size of its own, the fill covers just what its anchors span.
  fill->rectTransform()->SetSizeDelta({0.0f, 0.0f});
  // The handle's centre travels between the ends, half a handle in from each.
  RectTransform* handleArea = RectTransform::Create("Handle Area", root);
  Fill(handleArea);
  // 22 is half of the handle's width of 44 set below; change the two together.
  handleArea->SetOffsetMin({22.0f, 0.0f});
  handleArea->SetOffsetMax({-22.0f, 0.0f});
  Image* handle = Box("Handle", handleArea, palette::kInk);
  // The anchors stretch the handle over the area's full height, while its width stays 44 around a
  // centred pivot.
  handle->rectTransform()->SetLayout({0.0f, 0.0f}, {0.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                     {44.0f, 0.0f});
  slider->fillRect = fill->rectTransform();
  slider->handleRect = handle->rectTransform();
  slider->targetGraphic = handle;
  return slider;
}

}  // namespace scenes::gallery

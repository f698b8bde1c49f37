#pragma once
// The gallery's building blocks: its palette and small factories for the widgets every
// section uses. Each factory shows the minimum a widget needs to work, so they double as
// recipes for game screens. Positions are given from the parent's top-left corner in
// canvas units (y down), the way a designer measures a mock-up.
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace scenes::gallery {

using engine::ui::RectTransform;

// The gallery's colours: deep water behind sunny accents.
namespace palette {
inline constexpr glm::vec4 kBackdrop{0.07f, 0.11f, 0.21f, 1.0f};
inline constexpr glm::vec4 kCard{0.13f, 0.19f, 0.33f, 1.0f};
inline constexpr glm::vec4 kInset{0.08f, 0.12f, 0.23f, 1.0f};
inline constexpr glm::vec4 kSky{0.55f, 0.82f, 0.96f, 1.0f};
inline constexpr glm::vec4 kInk{0.94f, 0.96f, 1.0f, 1.0f};
inline constexpr glm::vec4 kMutedInk{0.62f, 0.69f, 0.82f, 1.0f};
inline constexpr glm::vec4 kAqua{0.16f, 0.76f, 0.92f, 1.0f};
inline constexpr glm::vec4 kCoral{1.0f, 0.45f, 0.33f, 1.0f};
inline constexpr glm::vec4 kSun{1.0f, 0.8f, 0.22f, 1.0f};
inline constexpr glm::vec4 kMint{0.33f, 0.86f, 0.56f, 1.0f};
inline constexpr glm::vec4 kViolet{0.62f, 0.45f, 0.95f, 1.0f};
}  // namespace palette

// A colour of the rainbow, for telling many things apart (list rows, grid cells).
glm::vec4 Hue(float turns, float saturation = 0.6f, float value = 0.95f);

// Anchors `rect` to its parent's top-left corner, `x`, `y` in from it, `w` × `h` big.
void PlaceTopLeft(RectTransform* rect, float x, float y, float w, float h);
template <class C>
C* Place(C* component, float x, float y, float w, float h) {
  PlaceTopLeft(component->rectTransform(), x, y, w, h);
  return component;
}

// A plain coloured rectangle; it catches the pointer unless told otherwise.
engine::ui::Image* Box(const std::string& name, RectTransform* parent, glm::vec4 color,
                       bool raycastTarget = true);
// A text that never catches the pointer, filling its parent until placed.
engine::ui::Text* Label(RectTransform* parent, const std::string& text, float size,
                        engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleLeft,
                        glm::vec4 color = palette::kInk, bool bold = false);
// A titled panel on the page; returns the card, contents go 76 units below its top.
RectTransform* Card(RectTransform* page, const std::string& title, float x, float y, float w,
                    float h);
inline constexpr float kCardBody = 76.0f;
inline constexpr float kCardPadding = 24.0f;

// A coloured button with a centred caption, tinting clearly darker while pressed.
engine::ui::Button* MakeButton(RectTransform* parent, const std::string& name,
                               const std::string& caption, glm::vec4 color);
// A check box with its caption, sized by the layout group it sits in.
engine::ui::Toggle* MakeToggle(RectTransform* parent, const std::string& caption, bool on);
// A horizontal slider: a track, a fill growing to the value, and a handle at it.
engine::ui::Slider* MakeSlider(RectTransform* parent, const std::string& name);

}  // namespace scenes::gallery

#pragma once
// Checks that a screen fits a phone: no text spilling out of its rectangle, nothing off
// the screen, under every theme option.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/templates/theme_options.h"
#include "engine/ui/text.h"

namespace testing_support::ui_fit {

using engine::ui::RectTransform;
using engine::ui::ThemeOptions;

inline const std::vector<ThemeOptions> kOptions = {
    {"default", "normal"}, {"colorblind", "normal"}, {"default", "large"}, {"colorblind", "large"}};

inline std::string Describe(const ThemeOptions& options) {
  return options.palette + " / " + options.textScale;
}

inline std::string PathOf(const engine::GameObject* object) {
  const engine::Transform* parent = object->transform()->parent();
  return (parent != nullptr ? PathOf(parent->gameObject()) : "") + "/" + object->name;
}

inline bool UnderMask(const engine::GameObject* object) {
  for (const engine::Transform* t = object->transform()->parent(); t != nullptr; t = t->parent()) {
    if (t->gameObject()->GetComponent<engine::ui::RectMask2D>() != nullptr) {
      return true;
    }
  }
  return false;
}

inline bool Under(const engine::GameObject* object, const std::vector<std::string>& names) {
  for (const engine::Transform* t = object->transform(); t != nullptr; t = t->parent()) {
    if (std::ranges::find(names, t->gameObject()->name) != names.end()) {
      return true;
    }
  }
  return false;
}

// Glyph quads carry a pixel of transparent padding round each glyph: two canvas units on a
// 540-pixel-wide screen, plus one for rounding.
constexpr float kGlyphPadding = 3.0f;

// The texts whose glyphs reach outside their own rectangles.
inline std::vector<std::string> SpillingTexts(engine::GameObject* canvas) {
  std::vector<std::string> spilling;
  for (engine::ui::Text* text : canvas->GetComponentsInChildren<engine::ui::Text>()) {
    const engine::ui::Rect& r = text->rectTransform()->rect();
    for (const engine::ui::UIVertex& v : text->mesh().vertices()) {
      const float slack = kGlyphPadding;
      if (v.position.x < r.x - slack || v.position.x > r.xMax() + slack ||
          v.position.y < r.y - slack || v.position.y > r.yMax() + slack) {
        spilling.push_back(PathOf(text->gameObject()) + " \"" + text->text() + "\" " +
                           std::to_string(v.position.x) + "," + std::to_string(v.position.y) +
                           " outside " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
                           std::to_string(r.width) + "x" + std::to_string(r.height));
        break;
      }
    }
  }
  return spilling;
}

// The elements (outside scrolling viewports and the layers things fly in from, named in
// `flightLayers`) that reach past the screen's edges.
inline std::vector<std::string> OffScreen(engine::GameObject* canvas,
                                          const std::vector<std::string>& flightLayers = {}) {
  const glm::vec2 screen = engine::ui::Screen::size();
  std::vector<std::string> off;
  for (RectTransform* rect : canvas->GetComponentsInChildren<RectTransform>()) {
    if (UnderMask(rect->gameObject()) || Under(rect->gameObject(), flightLayers)) {
      continue;
    }
    for (const glm::vec3& corner : rect->GetWorldCorners()) {
      if (corner.x < -1 || corner.y < -1 || corner.x > screen.x + 1 || corner.y > screen.y + 1) {
        off.push_back(PathOf(rect->gameObject()));
        break;
      }
    }
  }
  return off;
}

}  // namespace testing_support::ui_fit

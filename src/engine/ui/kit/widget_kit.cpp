/*
 * Creates named widgets from library templates, sets their captions and supplies colours, either
 * looked up in the theme or computed from a hue.
 */
#include "engine/ui/kit/widget_kit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace engine::ui {

TemplateView WidgetKit::Make(const std::string& widget, Transform* parent,
                             const std::string& name) const {
  TemplateView view = library_.Instantiate(widget, parent);
  // A failed instantiation skips the naming and returns the empty view, so callers must test it.
  if (view) {
    view.root()->gameObject()->name = name;
  }
  return view;
}

void WidgetKit::SetCaption(const TemplateView& view, std::string_view path, std::string caption) {
  if (Text* text = view.Find<Text>(path)) {
    text->SetText(std::move(caption));
  }
}

glm::vec4 WidgetKit::Color(const std::string& name) const {
  if (const glm::vec4* color = Theme::Lookup(library_.theme().colors, name)) {
    return *color;
  }
  Log::Warning("[WidgetKit]", "the theme has no colour \"{}\"", name);
  return {1.0f, 0.0f, 1.0f, 1.0f};
}

glm::vec4 WidgetKit::Hue(float turns, float saturation, float value) {
  // Subtracting the floor keeps negative turns in range: -0.25 becomes 0.75, so h is 4.5.
  const float h = (turns - std::floor(turns)) * 6.0f;
  auto channel = [&](float offset) {
    const float k = std::fmod(offset + h, 6.0f);
    // With h at 0 and the default arguments, red stays 0.95 while green and blue drop to 0.38.
    return value - value * saturation * std::clamp(std::min(k, 4.0f - k), 0.0f, 1.0f);
  };
  return {channel(5.0f), channel(3.0f), channel(1.0f), 1.0f};
}

}  // namespace engine::ui

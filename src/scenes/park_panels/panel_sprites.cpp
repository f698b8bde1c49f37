/*
 * Turns a JSON object of named pictures into ready sprites by resolving each entry's icon and
 * colour against the theme. Load reads the file and hands its text to Parse; Get then looks names
 * up in the resulting map. Failures are logged and yield an empty or smaller set, so a caller
 * checks nothing.
 */
#include "scenes/park_panels/panel_sprites.h"

#include <nlohmann/json.hpp>

#include "engine/core/atomic_file.h"
#include "engine/core/log.h"

namespace scenes {
namespace {

constexpr const char* kTag = "[PanelSprites]";

}  // namespace

PanelSprites PanelSprites::Load(const std::filesystem::path& file, const engine::ui::Theme& theme) {
  std::optional<std::string> text = engine::ReadTextFile(file);
  if (!text) {
    engine::Log::Error(kTag, "cannot read {}", file.string());
    return {};
  }
  return Parse(*text, theme);
}

PanelSprites PanelSprites::Parse(std::string_view text, const engine::ui::Theme& theme) {
  PanelSprites made;
  // With exceptions off, malformed text parses to a discarded value, which the object check below
  // also catches.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object()) {
    engine::Log::Error(kTag, "the sprites are not a JSON object");
    return made;
  }
  for (const auto& [name, entry] : root.items()) {
    const std::string icon = entry.is_object() ? entry.value("icon", "") : "";
    const std::string color = entry.is_object() ? entry.value("color", "") : "";
    const auto* shape = engine::ui::Theme::Lookup(theme.icons, icon);
    const auto* tint = engine::ui::Theme::Lookup(theme.colors, color);
    if (shape == nullptr || tint == nullptr) {
      engine::Log::Error(kTag, "\"{}\": unknown icon \"{}\" or colour \"{}\"", name, icon, color);
      continue;
    }
    UiSprite sprite{*shape, *tint};
    // The entry's alpha replaces the theme colour's own: 0.4 gives exactly 0.4, not a product of
    // the two.
    if (entry.contains("alpha") && entry["alpha"].is_number()) {
      sprite.color.a = entry["alpha"].get<float>();
    }
    made.sprites_[name] = sprite;
  }
  return made;
}

UiSprite PanelSprites::Get(const std::string& name) const {
  auto found = sprites_.find(name);
  if (found == sprites_.end()) {
    engine::Log::Warning(kTag, "no sprite named \"{}\"", name);
    return {};
  }
  return found->second;
}

}  // namespace scenes

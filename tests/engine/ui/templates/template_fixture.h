#pragma once
// A small theme and a library built from templates given as text, for the template tests.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/templates/template_library.h"
#include "engine/ui/templates/theme_reader.h"

namespace template_testing {

inline constexpr const char* kTheme = R"({
  "palettes": {
    "default": {"ink": "#FFFFFF", "card": "#203050", "coral": "#FF7050", "mint": "#50D090"},
    "colorblind": {"coral": "#D55E00", "mint": "#009E73"}
  },
  "textScales": {"normal": 1.0, "large": 1.5},
  "textStyles": {
    "body": {"size": 20, "color": "ink"},
    "header": {"size": 40, "bold": true, "color": "coral", "align": "center"}
  },
  "radii": {"card": 12},
  "spacing": {"m": 24},
  "shadows": {"card": {"color": "ink", "alpha": 0.5, "offset": [0, -4]}},
  "tints": {"strong": {"pressed": "#808080", "fade": 0.05}},
  "icons": {"coin": "coin", "check": "check"}
})";

inline engine::ui::Theme ReadTheme(engine::ui::ThemeOptions options = {}) {
  engine::ui::ThemeResult result = engine::ui::ThemeReader::Read(kTheme, "theme.json", options);
  EXPECT_TRUE(result.ok()) << result.error;
  return result.theme;
}

// A library of `templates` (name → JSON text), each file named "ui/<name>.json".
inline engine::ui::TemplateLibrary Library(const std::map<std::string, std::string>& templates) {
  engine::ui::TemplateLibrary library;
  library.SetTheme(ReadTheme());
  for (const auto& [name, text] : templates) {
    library.AddSource(name, text, "ui/" + name + ".json");
  }
  library.CompileAll();
  return library;
}

}  // namespace template_testing

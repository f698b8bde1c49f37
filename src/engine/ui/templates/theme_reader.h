#pragma once
// Reads content/ui/theme.json into a Theme for one set of options. A pure function from
// bytes to a result, so it can be fuzzed; sizes are bounded.
//
//   {
//     "palettes":   {"default": {"ink": "#F0F5FF", ...}, "colorblind": {"coral": "#E69F00"}},
//     "textScales": {"normal": 1.0, "large": 1.25},
//     "textStyles": {"title": {"size": 52, "bold": true, "color": "ink", "align": "left"}},
//     "radii":      {"card": 20},
//     "spacing":    {"m": 24},
//     "shadows":    {"card": {"color": "shade", "offset": [0, -8]}},
//     "tints":      {"strong": {"pressed": "#8C8C8C", "disabled": "#737A8C99", "fade": 0.08}},
//     "icons":      {"coin": "coin", "lock": "lock"}
//   }
//
// A palette variant lists only the colours it changes; an unknown variant or scale name
// reads as the default one ("default", "normal"). Styles, shadows and tints name palette
// colours.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/ui/templates/theme.h"
#include "engine/ui/templates/theme_options.h"

namespace engine::ui {

struct ThemeResult {
  Theme theme;
  std::string error;  // "<file>: <where>: <problem>"; empty when read
  bool ok() const { return error.empty(); }
};

class ThemeReader {
 public:
  static constexpr size_t kMaxBytes = 256 * 1024;

  static ThemeResult Read(std::string_view bytes, const std::string& file,
                          const ThemeOptions& options);
};

}  // namespace engine::ui

/*
 * Parses theme JSON into a Theme for one palette and one text scale. ThemeReader::Read checks the
 * size and syntax, then ThemeParser goes through the sections, using SectionReader for the loop
 * over named entries. The palette and the scale are read first, because text styles and shadows
 * look up colours and styles are multiplied by the scale. The readers write problems into the
 * error string of the ThemeResult.
 */
#include "engine/ui/templates/theme_reader.h"

#include <functional>

#include "engine/ui/templates/ui_field_reader.h"
#include "engine/ui/templates/ui_names.h"

namespace engine::ui {
namespace {

// The message in SectionReader::Values spells this number out, so the two must change together.
constexpr size_t kMaxEntries = 512;

using nlohmann::json;

// Reads the sections of the theme: objects of named entries, at most kMaxEntries each.
class SectionReader {
 public:
  SectionReader(UiFieldReader& top, const std::string& file, std::string& error)
      : top_(top), file_(file), error_(error) {}

  // A section whose entries are objects: `read(reader, name)` with a reader of each.
  void Entries(const char* section,
               const std::function<void(UiFieldReader&, const std::string&)>& read) {
    Values(section, [&](const json& value, const std::string& name, UiFieldReader&) {
      // Each entry gets its own reader, named like "shadows.card" in messages, but it reports into
      // the shared error string.
      UiFieldReader entry(value, file_, std::string(section) + "." + name, error_);
      if (entry.ok()) {
        read(entry, name);
        entry.RejectUnknownFields();
      }
    });
  }

  // A section whose entries are plain values: `read(value, name, where)`.
  void Values(const char* section,
              const std::function<void(const json&, const std::string&, UiFieldReader&)>& read) {
    const json* object = top_.Raw(section);
    // A missing section is not an error here; its table just stays empty. Palettes are the
    // exception, since ReadPalette insists on a default.
    if (object == nullptr || !top_.ok()) {
      return;
    }
    if (!object->is_object() || object->size() > kMaxEntries) {
      top_.Fail(section, "must be an object of at most 512 named entries");
      return;
    }
    for (auto it = object->begin(); it != object->end() && top_.ok(); ++it) {
      read(it.value(), it.key(), top_);
    }
  }

 private:
  UiFieldReader& top_;
  const std::string& file_;
  std::string& error_;
};

class ThemeParser {
 public:
  ThemeParser(const json& document, const std::string& file, const ThemeOptions& options,
              ThemeResult& result)
      : file_(file),
        error_(result.error),
        top_(document, file, "", result.error),
        sections_(top_, file, result.error),
        options_(options),
        theme_(result.theme) {}

  // ReadPalette and ReadScale must stay ahead of the text styles and shadows. If styles came
  // first, their colour names would be looked up in an empty table and their sizes would miss the
  // scale.
  void Parse() {
    ReadPalette();
    ReadScale();
    sections_.Values("radii", NumberInto(theme_.radii));
    sections_.Values("spacing", NumberInto(theme_.spacing));
    sections_.Entries("textStyles",
                      [this](UiFieldReader& r, const std::string& name) { ReadStyle(r, name); });
    sections_.Entries("shadows", [this](UiFieldReader& r, const std::string& name) {
      // Creates the entry with the defaults of ShadowStyle, so fields left out keep them.
      ShadowStyle& shadow = theme_.shadows[name];
      PaletteColor(r, "color", shadow.color);
      // Read after the colour, because PaletteColor copies all four channels and would overwrite
      // it. Without "alpha", a named colour brings its own alpha in place of the default 0.35.
      r.Number("alpha", shadow.color.a);
      r.Vec2("offset", shadow.offset);
    });
    sections_.Entries("tints", [this](UiFieldReader& r, const std::string& name) {
      ColorBlock& tint = theme_.tints[name];
      // Tint colours are written as hex strings and do not go through the palette.
      r.HexColor("normal", tint.normalColor);
      r.HexColor("highlighted", tint.highlightedColor);
      r.HexColor("pressed", tint.pressedColor);
      r.HexColor("selected", tint.selectedColor);
      r.HexColor("disabled", tint.disabledColor);
      r.Number("fade", tint.fadeDuration);
    });
    ReadIcons();
    // Must come last, once every known section has been asked for, or valid sections would count
    // as unknown.
    top_.RejectUnknownFields();
  }

 private:
  using ValueRead = std::function<void(const json&, const std::string&, UiFieldReader&)>;

  // The returned function keeps a reference to the table, so the table must outlive it. ReadScale
  // can pass a local one because the function is used up before it returns.
  static ValueRead NumberInto(std::map<std::string, float>& table) {
    return [&table](const json& value, const std::string& name, UiFieldReader& at) {
      if (!value.is_number()) {
        at.Fail(name, "must be a number");
        return;
      }
      table[name] = value.get<float>();
    };
  }

  // The default palette with the chosen variant's colours laid over it.
  void ReadPalette() {
    // All variants are read, not just the chosen one, so a bad colour in an unused palette still
    // fails the theme.
    std::map<std::string, std::map<std::string, glm::vec4>> variants;
    sections_.Values("palettes",
                     [&](const json& value, const std::string& name, UiFieldReader& at) {
                       if (!value.is_object() || value.size() > kMaxEntries) {
                         at.Fail(name, "must be an object of colours");
                         return;
                       }
                       std::map<std::string, glm::vec4>& variant = variants[name];
                       UiFieldReader colors(value, file_, "palettes." + name, error_);
                       for (auto it = value.begin(); it != value.end() && colors.ok(); ++it) {
                         colors.HexColor(it.key().c_str(), variant[it.key()]);
                       }
                     });
    if (!top_.ok()) {
      return;
    }
    if (!variants.contains("default")) {
      top_.Fail("palettes", "must have a \"default\" palette");
      return;
    }
    theme_.colors = variants["default"];
    if (auto chosen = variants.find(options_.palette);
        chosen != variants.end() && options_.palette != "default") {
      // If the default has "ink" and "coral" and the variant lists only "coral", "ink" stays and
      // "coral" is replaced. An unknown variant name skips this and leaves theme_.palette as
      // "default".
      for (const auto& [name, color] : chosen->second) {
        theme_.colors[name] = color;
      }
      theme_.palette = options_.palette;
    }
  }

  void ReadScale() {
    std::map<std::string, float> scales;
    sections_.Values("textScales", NumberInto(scales));
    // For a name the file does not list, scale_ stays 1.0 and theme_.textScale keeps its default.
    if (auto chosen = scales.find(options_.textScale); chosen != scales.end()) {
      scale_ = chosen->second;
      theme_.textScale = options_.textScale;
    }
  }

  void ReadStyle(UiFieldReader& r, const std::string& name) {
    TextStyle& style = theme_.textStyles[name];
    r.Number("size", style.size);
    // The limit applies to the size before scaling: 52 at a scale of 1.25 becomes 65, and 400 is
    // accepted and becomes 500.
    if (style.size <= 0.0f || style.size > 400.0f) {
      r.Fail("size", "must be between 0 and 400");
    }
    style.size *= scale_;
    r.Flag("bold", style.bold);
    PaletteColor(r, "color", style.color);
    r.Choice("align", style.alignment, TextAnchorFromName, "alignment");
    r.Number("lineSpacing", style.lineSpacing);
  }

  void ReadIcons() {
    sections_.Values(
        "icons", [this](const json& value, const std::string& name, UiFieldReader& at) {
          // Stays empty both for a value that is not a string and for an unknown shape name, so
          // the two share one message.
          std::optional<IconShape> shape;
          if (value.is_string()) {
            shape = IconShapeFromName(value.get<std::string>());
          }
          if (!shape) {
            at.Fail(name,
                    "must name a shape the toolkit paints (disc, ring, rounded, coin, lock, "
                    "star, check, plus, arrow_left, arrow_right, arrow_up, arrow_down, gear, "
                    "close)");
            return;
          }
          theme_.icons[name] = *shape;
        });
  }

  // Copies the named palette colour into `out`, or leaves `out` alone when the field is absent. It
  // searches theme_.colors, so the variant's replacements are already in effect.
  void PaletteColor(UiFieldReader& r, const char* field, glm::vec4& out) {
    std::string name;
    r.Text(field, name);
    if (name.empty()) {
      return;
    }
    if (const glm::vec4* color = Theme::Lookup(theme_.colors, name)) {
      out = *color;
    } else {
      r.Fail(field, "names no palette colour: \"" + name + "\"");
    }
  }

  const std::string& file_;
  std::string& error_;
  // sections_ holds a reference to this reader. Members are built in declaration order, so it
  // stays declared first.
  UiFieldReader top_;
  SectionReader sections_;
  const ThemeOptions& options_;
  Theme& theme_;
  float scale_ = 1.0f;
};

}  // namespace

ThemeResult ThemeReader::Read(std::string_view bytes, const std::string& file,
                              const ThemeOptions& options) {
  ThemeResult result;
  if (bytes.size() > kMaxBytes) {
    result.error = file + ": is larger than 256 KiB";
    return result;
  }
  // With exceptions turned off, bad syntax gives a discarded value instead of throwing.
  const json document = json::parse(bytes, nullptr, false);
  if (document.is_discarded()) {
    result.error = file + ": is not valid JSON";
    return result;
  }
  ThemeParser parser(document, file, options, result);
  // The parser fills `result` through references. After a failure the theme may be partly filled,
  // so callers must check ok() before using it.
  parser.Parse();
  return result;
}

}  // namespace engine::ui

#pragma once
// The framework's small helpers: list operations, easing, pointer state, text and file
// helpers, canvas lookups and the JSON writer whose output is the puzzle's save format.
//
// The JSON writer writes members in insertion order with no whitespace, so the save file
// reads {"sound_manager":{"is_music_on":true,"is_sound_effects_on":false}}. Texts are
// escaped as JSON requires (a quote or backslash in a key or text would otherwise break the
// whole file); texts without such characters are written exactly as they stand.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/device.h"

namespace engine {
class GameObject;
class Transform;
class Component;
}  // namespace engine

namespace engine::ui {
class Canvas;
class Graphic;
class RectTransform;
}  // namespace engine::ui

namespace quillon {

// A record as the save file holds it: objects keep their members in insertion order.
using JsonRecord = nlohmann::ordered_json;

class Utilities {
 public:
  // Milliseconds since 1 January 1970 00:00 UTC, by the engine's wall clock.
  static double SystemTimeInMilliseconds();

  // The screen against the 1080 × 1920 portrait layout the framework's screens are made for.
  static float XScale();
  static float YScale();

  template <class T, class F>
  static auto Map(const std::vector<T>& list, F func) {
    std::vector<std::invoke_result_t<F, const T&>> mapped;
    mapped.reserve(list.size());
    for (const T& item : list) {
      mapped.push_back(func(item));
    }
    return mapped;
  }

  // Removes, in place, every item for which `remove` says true; walks from the end.
  template <class T, class F>
  static void Filter(std::vector<T>& list, F remove) {
    for (size_t i = list.size(); i-- > 0;) {
      if (remove(list[i])) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }

  template <class T>
  static void SwapValue(T& a, T& b) {
    std::swap(a, b);
  }

  static float EaseIn(float t) { return t * t * t; }
  static float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t); }

  // The first touch (the mouse is touch 0), or the origin when nothing touches.
  static glm::vec2 MousePosition();
  // The primary button went down / up this frame, or the first touch began / ended.
  static bool MouseDown();
  static bool MouseUp();
  static bool MouseNone();

  static char CharToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

  // The largest n from min(a, b) down to 2 that divides both, else 1.
  static int GCD(int a, int b);

  static engine::ui::Canvas* GetCanvas(const engine::Transform* transform);
  // The canvas's camera, or none for a screen-overlay canvas.
  static engine::Component* GetCanvasCamera(const engine::Transform* child);

  // `data` as one line of JSON; with `addQuoteEscapes` the result is itself escaped to sit
  // inside a JSON text. A value holding null cannot be written: logged, and empty returned.
  static std::string ConvertToJsonString(const JsonRecord& data, bool addQuoteEscapes);

  // One array of fields per line feed, split at every delimiter; empty lines and fields kept.
  static std::vector<std::vector<std::string>> ParseCSVFile(std::string_view contents,
                                                            char delimiter);

  // Destroys every child of `parent`, last first (at the end of the frame, as every destroy).
  static void DestroyAllChildren(engine::Transform* parent);

  // The first file of `directory` whose name without extension is `fileName`, else the
  // first such file found depth-first below it.
  static std::optional<std::filesystem::path> FindFile(const std::string& fileName,
                                                       const std::filesystem::path& directory);
  // Every file matching the wildcard `pattern` (* and ?) in the folder and, breadth-first,
  // its subfolders; empty when the folder does not exist.
  static std::vector<std::filesystem::path> GetFilesRecursively(const std::filesystem::path& path,
                                                                const std::string& pattern);

  // MD5 of the text's bytes, 32 lower-case hexadecimal digits.
  static std::string CalculateMD5Hash(std::string_view input);

  template <class T>
  static bool CompareLists(const std::vector<T>& a, const std::vector<T>& b) {
    return a == b;
  }

  template <class T>
  static void PrintList(const std::vector<T>& list) {
    std::string line;
    for (const T& item : list) {
      line += (line.empty() ? "" : ", ") + ToText(item);
    }
    LogLine(line);
  }

  // `v` turned counter-clockwise by `degrees`.
  static glm::vec2 Rotate(glm::vec2 v, float degrees);

  // The point in `to`'s rectangle, relative to its pivot, that lies over `from`'s pivot.
  static glm::vec2 SwitchToRect(const engine::ui::RectTransform* from,
                                const engine::ui::RectTransform* to);

  static void SetAlpha(engine::ui::Graphic* graphic, float alpha);

  // A texture of 8-bit RGBA pixels, every one the colour.
  static engine::render::TextureId CreateTexture(engine::render::Device& device, int width,
                                                 int height, const glm::vec4& colour);

 private:
  template <class T>
  static std::string ToText(const T& item) {
    if constexpr (std::is_convertible_v<T, std::string>) {
      return std::string(item);
    } else {
      return std::to_string(item);
    }
  }
  static void LogLine(const std::string& line);
};

}  // namespace quillon

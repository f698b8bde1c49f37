/*
 * Stateless helpers that work from their arguments or from the engine's current screen, input and
 * clock, so they need no setup and no order of calls. Several tell the caller of failure through
 * the return value: an empty string, null, nullopt or a fallback texture. The unnamed namespace
 * holds the checks that the JSON writer and the file search lean on. PrintList, a template in the
 * header, ends in LogLine here, which keeps the log's header out of its users.
 */
#include "puzzle/framework/utilities/utilities.h"

#include <fnmatch.h>
#include <openssl/evp.h>

#include <deque>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/date_time.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/color.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/screen.h"

namespace quillon {
namespace {

constexpr const char* kTag = "[Utilities]";
// The portrait layout the framework's screens are drawn for.
constexpr float kLayoutWidth = 1080.0f;
constexpr float kLayoutHeight = 1920.0f;

// Searches depth-first: iterating an object visits its member values, so a null at whatever depth
// is found. An empty array or object holds none and passes.
bool HoldsNull(const JsonRecord& value) {
  if (value.is_null()) {
    return true;
  }
  if (value.is_structured()) {
    for (const auto& item : value) {
      if (HoldsNull(item)) {
        return true;
      }
    }
  }
  return false;
}

// Escapes a finished JSON text once more so it can stand inside a JSON string.
std::string EscapeForJsonText(const std::string& json) {
  // Dumping the text as a JSON string adds the escapes and one pair of outer quotes; the substring
  // drops just that pair. {"a":1} becomes {\"a\":1}.
  const std::string quoted = nlohmann::json(json).dump();
  return quoted.substr(1, quoted.size() - 2);
}

bool IsFileNamed(const std::filesystem::directory_entry& entry, const std::string& stem) {
  // With the error code, an entry whose state can't be read counts as no file instead of throwing.
  // The stem loses only its last extension, so "a.tar.gz" answers to "a.tar", not to "a".
  std::error_code ec;
  return entry.is_regular_file(ec) && entry.path().stem() == stem;
}

}  // namespace

double Utilities::SystemTimeInMilliseconds() {
  return engine::WallClock::Current().UnixSeconds() * 1000.0;
}

float Utilities::XScale() {
  return static_cast<float>(engine::ui::Screen::width()) / kLayoutWidth;
}

float Utilities::YScale() {
  return static_cast<float>(engine::ui::Screen::height()) / kLayoutHeight;
}

glm::vec2 Utilities::MousePosition() {
  const auto& input = engine::input::Input::Current();
  // Touch 0 is read only once the count shows that there is one; the tests in MouseDown and
  // MouseUp keep the same order.
  return input.touchCount() > 0 ? input.GetTouch(0).position : glm::vec2(0.0f);
}

bool Utilities::MouseDown() {
  const auto& input = engine::input::Input::Current();
  return input.GetMouseButtonDown(0) ||
         (input.touchCount() > 0 && input.GetTouch(0).phase == engine::input::TouchPhase::Began);
}

bool Utilities::MouseUp() {
  const auto& input = engine::input::Input::Current();
  return input.GetMouseButtonUp(0) ||
         (input.touchCount() > 0 && input.GetTouch(0).phase == engine::input::TouchPhase::Ended);
}

bool Utilities::MouseNone() {
  const auto& input = engine::input::Input::Current();
  return !input.GetMouseButton(0) && input.touchCount() == 0;
}

int Utilities::GCD(int a, int b) {
  // Counting down makes the first common divisor the largest: for 12 and 18 it starts at 12 and
  // stops at 6. If the smaller number is below 2 the loop never runs and the result is 1.
  for (int n = std::min(a, b); n >= 2; --n) {
    if (a % n == 0 && b % n == 0) {
      return n;
    }
  }
  return 1;
}

engine::ui::Canvas* Utilities::GetCanvas(const engine::Transform* transform) {
  // Starts at the transform's own object and climbs, so the nearest canvas wins. A null transform
  // gives null, just as a branch without a canvas does.
  for (const engine::GameObject* at = transform ? transform->gameObject() : nullptr; at;
       at = at->parent()) {
    if (auto* canvas = at->GetComponent<engine::ui::Canvas>()) {
      return canvas;
    }
  }
  return nullptr;
}

engine::Component* Utilities::GetCanvasCamera(const engine::Transform* child) {
  engine::ui::Canvas* canvas = GetCanvas(child);
  // Null covers both a missing canvas and an overlay one, which draws straight to the screen; the
  // caller can't tell the two apart.
  if (!canvas || canvas->renderMode == engine::ui::RenderMode::ScreenSpaceOverlay) {
    return nullptr;
  }
  return canvas->worldCamera.get();
}

std::string Utilities::ConvertToJsonString(const JsonRecord& data, bool addQuoteEscapes) {
  // Has to come before the dump, which would write a null as a plain `null` without complaint.
  if (HoldsNull(data)) {
    engine::Log::Error(kTag, "an absent value cannot be written as JSON");
    return {};
  }
  // Indent -1 gives the compact single line, and `false` leaves non-ASCII text unescaped. The
  // replace handler swaps invalid UTF-8 for U+FFFD, where the default one would throw.
  std::string json = data.dump(-1, ' ', false, JsonRecord::error_handler_t::replace);
  return addQuoteEscapes ? EscapeForJsonText(json) : json;
}

std::vector<std::vector<std::string>> Utilities::ParseCSVFile(std::string_view contents,
                                                              char delimiter) {
  // Begins with one empty line so that lines.back() is valid from the first character on.
  std::vector<std::vector<std::string>> lines(1);
  std::string field;
  for (char c : contents) {
    if (c == '\n') {
      lines.back().push_back(std::move(field));
      lines.emplace_back();
      // A moved-from string has no promised content, so it is cleared before the next field is
      // gathered.
      field.clear();
    } else if (c == delimiter) {
      lines.back().push_back(std::move(field));
      field.clear();
    } else {
      field += c;
    }
  }
  // The last field has no line feed to close it. "a,b\nc" gives {a, b} and {c}; "a\n" ends in a
  // line with one empty field, and so does empty input.
  lines.back().push_back(std::move(field));
  return lines;
}

void Utilities::DestroyAllChildren(engine::Transform* parent) {
  if (!parent) {
    return;
  }
  // The test comes before the decrement, so the unsigned index runs from count - 1 to 0 without
  // wrapping, and a parent without children skips the loop.
  for (size_t i = parent->childCount(); i-- > 0;) {
    engine::Destroy(parent->GetChild(i)->gameObject());
  }
}

std::optional<std::filesystem::path> Utilities::FindFile(const std::string& fileName,
                                                         const std::filesystem::path& directory) {
  std::error_code ec;
  std::vector<std::filesystem::path> subfolders;
  // A directory that can't be opened yields no entries here, so the search goes on to return
  // nullopt. Subfolders are only collected, which lets a match at this level win over a deeper
  // one.
  for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
    if (IsFileNamed(entry, fileName)) {
      return entry.path();
    }
    if (entry.is_directory(ec)) {
      subfolders.push_back(entry.path());
    }
  }
  // Subfolders are entered in path order, each searched to its bottom before the next.
  std::sort(subfolders.begin(), subfolders.end());
  for (const auto& folder : subfolders) {
    if (auto found = FindFile(fileName, folder)) {
      return found;
    }
  }
  return std::nullopt;
}

std::vector<std::filesystem::path> Utilities::GetFilesRecursively(const std::filesystem::path& path,
                                                                  const std::string& pattern) {
  std::vector<std::filesystem::path> files;
  // Used as a queue: folders are taken from the front and their subfolders added at the back,
  // which makes the walk breadth-first.
  std::deque<std::filesystem::path> folders{path};
  std::error_code ec;
  while (!folders.empty()) {
    std::vector<std::filesystem::path> here;
    std::vector<std::filesystem::path> below;
    for (const auto& entry : std::filesystem::directory_iterator(folders.front(), ec)) {
      if (entry.is_directory(ec)) {
        // Only the file name is matched, not its path. Without flags a leading period is nothing
        // special, so "*" takes in dot files too.
        below.push_back(entry.path());
      } else if (fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) == 0) {
        here.push_back(entry.path());
      }
    }
    folders.pop_front();
    // Directory order is the file system's; sorted, a search gives the same answer anywhere.
    std::sort(here.begin(), here.end());
    std::sort(below.begin(), below.end());
    files.insert(files.end(), here.begin(), here.end());
    folders.insert(folders.end(), below.begin(), below.end());
  }
  return files;
}

std::string Utilities::CalculateMD5Hash(std::string_view input) {
  // Sized for the largest digest the library makes; `length` comes back as 16 for MD5, which gives
  // the 32 digits.
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(input.data(), input.size(), digest, &length, EVP_md5(), nullptr) != 1) {
    engine::Log::Error(kTag, "MD5 digest failed");
    return {};
  }
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    // Two digits with a leading zero: a byte of 10 gives "0a", not "a", so the length of the text
    // stays fixed.
    hex += fmt::format("{:02x}", digest[i]);
  }
  return hex;
}

glm::vec2 Utilities::Rotate(glm::vec2 v, float degrees) {
  const float radians = glm::radians(degrees);
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  // Standard rotation matrix: (1, 0) turned by 90 degrees gives (0, 1), up to rounding.
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

glm::vec2 Utilities::SwitchToRect(const engine::ui::RectTransform* from,
                                  const engine::ui::RectTransform* to) {
  return engine::ui::RectTransformUtility::PivotInOtherRectangle(from, to);
}

void Utilities::SetAlpha(engine::ui::Graphic* graphic, float alpha) {
  if (!graphic) {
    return;
  }
  // The whole colour is read and written back, which keeps red, green and blue as they were.
  glm::vec4 color = graphic->color();
  color.a = alpha;
  graphic->SetColor(color);
}

engine::render::TextureId Utilities::CreateTexture(engine::render::Device& device, int width,
                                                   int height, const glm::vec4& colour) {
  // Must precede the size sum: a negative side converted to size_t would ask for an enormous
  // vector.
  if (width <= 0 || height <= 0) {
    engine::Log::Error(kTag, "a texture of {} x {} pixels cannot be made", width, height);
    return engine::render::kWhiteTexture;
  }
  const std::vector<engine::render::Rgba8> pixels(static_cast<size_t>(width) * height,
                                                  engine::render::ToRgba8(colour));
  return device.CreateTexture(width, height, pixels.data());
}

void Utilities::LogLine(const std::string& line) {
  engine::Log::Info(kTag, line);
}

}  // namespace quillon

#pragma once
// The program's command line, read by CLI11. Every refusal is one line that names the option
// and what it needs, so main can print it above the help text and exit with code 2.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  bool fast = false;
  bool report = false;
  bool summary = false;
  bool autoplay = false;
  bool help = false;
  bool version = false;
  std::optional<double> seconds;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::string> scene;
  int windowWidth = 540;  // portrait, as on a phone
  int windowHeight = 960;
  std::optional<std::filesystem::path> screenshot;
  std::optional<double> screenshotAt;  // game seconds; unset: the last frame
  std::optional<std::filesystem::path> dumpUi;
  std::optional<double> dumpUiAt;  // game seconds; unset: the last frame
  std::optional<std::filesystem::path> script;
  std::optional<uint32_t> seed;  // unset: taken from the clock
};

// Window sizes --window accepts, per side.
inline constexpr int kMinWindowSide = 64;
inline constexpr int kMaxWindowSide = 8192;

struct ParseResult {
  Options options;
  std::string error;  // empty when the line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string HelpText();

}  // namespace app

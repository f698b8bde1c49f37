#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace app {
namespace {

bool ParseSeconds(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0.0;
}

// "WxH", both sides whole numbers within the limits.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
  size_t x = text.find('x');
  if (x == std::string::npos) {
    return false;
  }
  auto side = [](std::string_view digits, int& out) {
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    return ec == std::errc() && ptr == digits.data() + digits.size() && out >= kMinWindowSide &&
           out <= kMaxWindowSide;
  };
  std::string_view view(text);
  return side(view.substr(0, x), width) && side(view.substr(x + 1), height);
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
  ParseResult result;
  Options& o = result.options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= arguments.size()) {
        result.error = arg + " needs a value";
        return false;
      }
      out = arguments[++i];
      return true;
    };
    std::string text;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--fast") {
      o.fast = true;
    } else if (arg == "--report") {
      o.report = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--seconds") {
      double seconds = 0.0;
      if (!value(text)) {
        break;
      }
      if (!ParseSeconds(text, seconds)) {
        result.error = "--seconds needs a number of seconds, not '" + text + "'";
        break;
      }
      o.seconds = seconds;
    } else if (arg == "--data-dir") {
      if (!value(text)) {
        break;
      }
      o.dataDir = text;
    } else if (arg == "--window") {
      if (!value(text)) {
        break;
      }
      if (!ParseWindowSize(text, o.windowWidth, o.windowHeight)) {
        result.error = "--window needs WIDTHxHEIGHT (each " + std::to_string(kMinWindowSide) +
                       " to " + std::to_string(kMaxWindowSide) + " pixels), not '" + text + "'";
        break;
      }
    } else if (arg == "--screenshot") {
      if (!value(text)) {
        break;
      }
      o.screenshot = text;
    } else if (arg == "--screenshot-at") {
      double seconds = 0.0;
      if (!value(text)) {
        break;
      }
      if (!ParseSeconds(text, seconds)) {
        result.error = "--screenshot-at needs a number of seconds, not '" + text + "'";
        break;
      }
      o.screenshotAt = seconds;
    } else if (arg == "--scene") {
      if (!value(text)) {
        break;
      }
      o.scene = text;
    } else {
      result.error = "unknown option '" + arg + "'";
      break;
    }
  }
  if (result.error.empty() && o.screenshotAt && !o.screenshot) {
    result.error = "--screenshot-at needs --screenshot PATH";
  }
  return result;
}

std::string HelpText() {
  return R"(Usage: splashfall [options]

Splashfall, an idle water-park tycoon with a word-cross puzzle mode.

Options:
  --headless         run without a window or audio device
  --window WxH       window size in pixels (default 540x960, portrait; resizable)
  --screenshot PATH  write a PNG of one frame (also headless: drawn off-screen)
  --screenshot-at N  take it at N seconds of game time (default: the last frame)
  --seconds N        run N seconds of game time, then quit (saving as on a real quit)
  --fast             no frame cap: step frames of the target frame time as fast as possible
  --data-dir DIR     keep saves, preferences and logs in DIR
                     (default $XDG_DATA_HOME/splashfall or ~/.local/share/splashfall)
  --scene NAME       start in the named scene instead of the start-up scene
  --report           print a JSON report of the run on exit
  --help             show this text
  --version          show the version

Exit codes: 0 normal, 1 fatal error, 2 bad command line.
)";
}

}  // namespace app

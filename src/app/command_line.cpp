/*
 * Turns the argument list into Options, or into a one-line error. Declare has CLI11 write flags
 * straight into the options and keep valued options as text in Given, with their checks run during
 * the parse. Apply then converts the texts, and Refusal looks for what CLI11 let through. Checks
 * and conversion share the same parse helpers, so a text that passed its check also converts.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include <CLI/CLI.hpp>

namespace app {
namespace {

// The whole text must be the number: "5s" stops at the "s" and is refused. from_chars also reads
// "inf" and "nan", which isfinite turns away. `out` may have been written even when the answer is
// false, as with "-3".
bool ParseSeconds(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0.0;
}

// For an unsigned type from_chars takes no minus sign, and 4294967296 is refused as out of range
// instead of wrapping round.
bool ParseSeed(const std::string& text, uint32_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// "WxH", both sides whole numbers within the limits.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
  size_t x = text.find('x');
  if (x == std::string::npos) {
    return false;
  }
  // from_chars works on a pointer range, so a piece of the text can be read without copying it. An
  // empty side, as in "x960", is an error, and so is anything left after the digits: "540x960x2"
  // splits at the first x and fails on "960x2".
  auto side = [](std::string_view digits, int& out) {
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    return ec == std::errc() && ptr == digits.data() + digits.size() && out >= kMinWindowSide &&
           out <= kMaxWindowSide;
  };
  std::string_view view(text);
  return side(view.substr(0, x), width) && side(view.substr(x + 1), height);
}

// A check on an option's text whose refusal reads "needs WHAT, not 'TEXT'".
template <class Parse>
CLI::Validator Needs(const std::string& what, Parse parse) {
  return CLI::Validator(
      [what, parse](std::string& text) {
        // CLI11 reads an empty string as a pass and any other as the reason for refusal.
        return parse(text) ? std::string() : "needs " + what + ", not '" + text + "'";
      },
      "");
}

// CLI11 says "--seconds: 1 required TEXT missing" and "--seconds: needs ..."; the program
// says "--seconds needs a value" and "--seconds needs ...".
std::string Explain(const CLI::ParseError& error) {
  std::string message = error.what();
  size_t colon = message.find(": ");
  if (colon == std::string::npos) {
    return message;
  }
  std::string option = message.substr(0, colon);
  // A missing value gets a fixed wording; other errors keep their own text from after the colon
  // and space.
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
    return option + " needs a value";
  }
  return option + " " + message.substr(colon + 2);
}

// What the options with a value were given, as text; CLI11 has checked it already.
struct Given {
  // Held as optionals so that an option left out can be told from one given.
  std::optional<std::string> seconds, window, screenshotAt, dumpUiAt, seed;
  std::optional<std::string> dataDir, screenshot, scene, dumpUi, script;
};

// CLI11 keeps references to the fields of `o` and `g` and fills them while parsing, so both must
// outlive the parse.
void Declare(CLI::App& cli, Options& o, Given& g) {
  // Removes CLI11's built-in help, which would end the parse with an exception; --help is then an
  // ordinary flag declared below.
  cli.set_help_flag();
  // Unknown words are collected instead of refused, so that Refusal can name them in the program's
  // own words.
  cli.allow_extras();
  cli.add_flag("--headless", o.headless);
  cli.add_flag("--fast", o.fast);
  cli.add_flag("--report", o.report);
  cli.add_flag("--summary", o.summary);
  cli.add_flag("--autoplay", o.autoplay);
  cli.add_flag("--help,-h", o.help);
  cli.add_flag("--version", o.version);
  auto valued = [&cli](const char* name, std::optional<std::string>& text) {
    // A repeated option is no error and the last one counts: "--seed 1 --seed 2" gives 2.
    return cli.add_option(name, text)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  };
  // These three checks only need the verdict, so the parsed value is thrown away and Apply parses
  // the text again.
  auto seconds = [](const std::string& text) {
    double unused = 0.0;
    return ParseSeconds(text, unused);
  };
  auto window = [](const std::string& text) {
    int width = 0;
    int height = 0;
    return ParseWindowSize(text, width, height);
  };
  auto seed = [](const std::string& text) {
    uint32_t unused = 0;
    return ParseSeed(text, unused);
  };
  // Built from the limits themselves, so the message follows when they change.
  const std::string windowSize = "WIDTHxHEIGHT (each " + std::to_string(kMinWindowSide) + " to " +
                                 std::to_string(kMaxWindowSide) + " pixels)";
  valued("--seconds", g.seconds)->check(Needs("a number of seconds", seconds));
  valued("--screenshot-at", g.screenshotAt)->check(Needs("a number of seconds", seconds));
  valued("--dump-ui-at", g.dumpUiAt)->check(Needs("a number of seconds", seconds));
  valued("--window", g.window)->check(Needs(windowSize, window));
  valued("--seed", g.seed)->check(Needs("a whole number from 0 to 4294967295", seed));
  valued("--data-dir", g.dataDir);
  valued("--screenshot", g.screenshot);
  valued("--scene", g.scene);
  valued("--dump-ui", g.dumpUi);
  valued("--script", g.script);
}

std::optional<double> SecondsOf(const std::optional<std::string>& text) {
  double seconds = 0.0;
  // Nothing when the option was not given, which the caller can tell from a given 0.
  return text && ParseSeconds(*text, seconds) ? std::optional<double>(seconds) : std::nullopt;
}

void Apply(const Given& g, Options& o) {
  o.seconds = SecondsOf(g.seconds);
  o.screenshotAt = SecondsOf(g.screenshotAt);
  o.dumpUiAt = SecondsOf(g.dumpUiAt);
  if (g.window) {
    // Writes straight into the options; without --window the size they started with stays.
    ParseWindowSize(*g.window, o.windowWidth, o.windowHeight);
  }
  uint32_t seed = 0;
  if (g.seed && ParseSeed(*g.seed, seed)) {
    o.seed = seed;
  }
  auto path = [](const std::optional<std::string>& text) {
    return text ? std::optional<std::filesystem::path>(*text) : std::nullopt;
  };
  o.dataDir = path(g.dataDir);
  o.screenshot = path(g.screenshot);
  o.dumpUi = path(g.dumpUi);
  o.script = path(g.script);
  o.scene = g.scene;
}

// What CLI11 leaves to the program: words it did not know, and options that need another.
std::string Refusal(const CLI::App& cli, const Options& o) {
  // Tested first, so an unknown word is reported ahead of a missing companion option, and only the
  // first such word is named.
  std::vector<std::string> unknown = cli.remaining();
  if (!unknown.empty()) {
    return "unknown option '" + unknown.front() + "'";
  }
  // The time alone would have no file to go to; the path alone is fine, and the last frame is then
  // used.
  if (o.screenshotAt && !o.screenshot) {
    return "--screenshot-at needs --screenshot PATH";
  }
  if (o.dumpUiAt && !o.dumpUi) {
    return "--dump-ui-at needs --dump-ui FILE";
  }
  return "";
}

}  // namespace

// `arguments` must not hold the program's name: CLI11 treats each entry of a list as an argument,
// so the name would be reported as an unknown option.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
  ParseResult result;
  CLI::App cli;
  Given given;
  Declare(cli, result.options, given);
  // CLI11 takes the words last first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    cli.parse(reversed);
  } catch (const CLI::ParseError& error) {
    result.error = Explain(error);
    // Returns before Apply, so after a parse error the valued options are still as they started;
    // the caller should look at the error first.
    return result;
  }
  Apply(given, result.options);
  // An empty error means success. After a refusal here the options are already filled in.
  result.error = Refusal(cli, result.options);
  return result;
}

std::string HelpText() {
  // A raw string is printed exactly as laid out, and it opens on the same line as the quote to
  // avoid a blank first line. Nothing ties it to Declare, so a new or changed option, or another
  // default window size, has to be edited here by hand as well.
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
  --summary          print a few lines a person reads about the run on exit
  --autoplay         let the bot play: it taps and drags what is on screen like a player
  --script FILE      play the timed taps, drags and keys of FILE as input
  --dump-ui FILE     write the visible UI as JSON (node paths, screen rectangles, texts)
  --dump-ui-at N     write it at N seconds of game time (default: the last frame)
  --seed N           seed every random choice with N (default: from the clock, logged)
  --help             show this text
  --version          show the version

Exit codes: 0 normal, 1 fatal error, 2 bad command line or script.
)";
}

}  // namespace app

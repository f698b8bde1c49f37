/*
 * Turns script text into timed steps in one pass. Each line is cut into words, LineReader fills a
 * ScriptStep from them, and ParseInputScript compares the step's time with the previous one before
 * keeping it. Reasons travel as strings, an empty one meaning success, and the first real one
 * discards the steps gathered so far, so a caller gets either the whole script or an error.
 */
#include "engine/automation/input_script.h"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>

#include "engine/core/atomic_file.h"

namespace engine::automation {
namespace {

struct Word {
  std::string text;
  // Keeps a quoted "480" a node name, since Number refuses quoted words.
  bool quoted = false;
};

// Splits a line into words at blanks, a double-quoted word kept whole; false when a quote
// is left open. `#` outside quotes ends the line.
bool SplitWords(std::string_view line, std::vector<Word>& words) {
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      return true;
    } else if (c == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) {
        return false;
      }
      words.push_back({std::string(line.substr(i + 1, close - i - 1)), true});
      i = close + 1;
    } else {
      // A bare word also ends at a quote or `#`: `ab"c d"` gives the two words ab and c d, and
      // `ab#c` gives ab alone.
      size_t end = line.find_first_of(" \t\r#\"", i);
      end = end == std::string_view::npos ? line.size() : end;
      words.push_back({std::string(line.substr(i, end - i)), false});
      i = end;
    }
  }
  return true;
}

// The number must use up the whole word, so `0.3s` is refused. from_chars also accepts inf and
// nan, which the isfinite test turns away.
bool Number(const Word& word, double& out) {
  if (word.quoted) {
    return false;
  }
  const char* end = word.text.data() + word.text.size();
  auto [ptr, ec] = std::from_chars(word.text.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// One line's step, or the reason it is not one.
class LineReader {
 public:
  LineReader(std::vector<Word> words, ScriptStep& step) : words_(std::move(words)), step_(step) {}

  std::string Read() {
    // The size test comes first because words_[2] and the copy from the fourth word on rely on it.
    // With exactly three words args_ is empty, and each action below rejects that itself.
    if (words_.size() < 3 || words_[0].text != "at" || words_[0].quoted) {
      return "expected 'at TIME ACTION ...'";
    }
    if (!Number(words_[1], step_.at) || step_.at < 0.0) {
      return "'" + words_[1].text + "' is not a time in seconds";
    }
    const std::string& verb = words_[2].text;
    args_.assign(words_.begin() + 3, words_.end());
    if (verb == "tap") {
      return Tap();
    }
    if (verb == "drag") {
      return Drag();
    }
    if (verb == "key") {
      return Key();
    }
    if (verb == "screenshot" || verb == "dump-ui") {
      step_.kind = verb == "screenshot" ? StepKind::Screenshot : StepKind::DumpUi;
      return File(verb);
    }
    return "unknown action '" + verb + "' (tap, drag, key, screenshot, dump-ui)";
  }

 private:
  // Reads targets from args_[begin, end): two numbers are a point, any other word a node.
  std::string Targets(size_t begin, size_t end) {
    // Words are taken left to right: `100 800 letter2` gives the point (100, 800) and then the
    // node letter2.
    for (size_t i = begin; i < end; ++i) {
      double x = 0.0;
      if (!Number(args_[i], x)) {
        step_.targets.push_back({glm::vec2(0.0f), args_[i].text});
        continue;
      }
      double y = 0.0;
      // Stopping at `end` rather than at the last word keeps a drag's duration from being read as
      // a y: in `drag 100 800 300 0.3` the 300 has no partner and the line is refused.
      if (i + 1 >= end || !Number(args_[i + 1], y)) {
        return "a point needs two numbers, x and y";
      }
      step_.targets.push_back({glm::vec2(static_cast<float>(x), static_cast<float>(y)), ""});
      ++i;
    }
    return "";
  }

  std::string Tap() {
    step_.kind = StepKind::Tap;
    std::string error = Targets(0, args_.size());
    if (!error.empty()) {
      return error;
    }
    // Counts targets, not words: `270 480` is two words but one point.
    return step_.targets.size() == 1 ? "" : "tap needs one point (x y) or one node";
  }

  std::string Drag() {
    step_.kind = StepKind::Drag;
    // The duration is split off before the targets are read, otherwise it would look like half a
    // point. Testing for empty first protects back() and keeps size() - 1 from wrapping round.
    if (args_.empty() || !Number(args_.back(), step_.duration) || step_.duration < 0.0) {
      return "drag ends with its duration in seconds";
    }
    std::string error = Targets(0, args_.size() - 1);
    if (!error.empty()) {
      return error;
    }
    return step_.targets.size() >= 2 ? "" : "drag needs two or more points or nodes";
  }

  std::string Key() {
    step_.kind = StepKind::Key;
    if (args_.size() != 1) {
      return "key needs one key name";
    }
    step_.key = KeyNamed(args_[0].text);
    return step_.key != input::KeyCode::None ? "" : "unknown key '" + args_[0].text + "'";
  }

  std::string File(const std::string& verb) {
    if (args_.size() != 1 || args_[0].text.empty()) {
      return verb + " needs one file name";
    }
    step_.file = args_[0].text;
    return "";
  }

  std::vector<Word> words_;
  std::vector<Word> args_;
  ScriptStep& step_;
};

// Stream formatting keeps messages short: 1.5 stays 1.5, where std::to_string would give 1.500000.
std::string TimeText(double seconds) {
  std::ostringstream text;
  text << seconds;
  return text.str();
}

}  // namespace

input::KeyCode KeyNamed(std::string_view name) {
  using input::KeyCode;
  // The array size must match the list: a spare entry would have an empty name and match an empty
  // word.
  static constexpr std::array<std::pair<std::string_view, KeyCode>, 12> kNamed{{
      {"back", input::kBackKey},
      {"escape", KeyCode::Escape},
      {"return", KeyCode::Return},
      {"enter", KeyCode::Return},
      {"space", KeyCode::Space},
      {"backspace", KeyCode::Backspace},
      {"tab", KeyCode::Tab},
      {"delete", KeyCode::Delete},
      {"left", KeyCode::LeftArrow},
      {"right", KeyCode::RightArrow},
      {"up", KeyCode::UpArrow},
      {"down", KeyCode::DownArrow},
  }};
  for (const auto& [known, key] : kNamed) {
    if (name == known) {
      return key;
    }
  }
  // Relies on the letter codes being consecutive from A, so 'c' becomes A + 2. Capitals are not
  // matched.
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'a'));
  }
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
  }
  return KeyCode::None;
}

InputScript ParseInputScript(std::string_view text) {
  InputScript script;
  int number = 0;
  size_t begin = 0;
  // With <=, text ending in a newline gets one last empty line, which is skipped. The last line
  // sets begin to size() + 1, which ends the loop.
  while (begin <= text.size()) {
    size_t end = text.find('\n', begin);
    end = end == std::string_view::npos ? text.size() : end;
    std::string_view line = text.substr(begin, end - begin);
    begin = end + 1;
    ++number;
    std::vector<Word> words;
    // Returns a copy of the emptied script, so no steps parsed before the bad line can be played.
    auto refuse = [&](const std::string& reason) {
      script.steps.clear();
      script.error = "line " + std::to_string(number) + ": " + reason;
      return script;
    };
    if (!SplitWords(line, words)) {
      return refuse("a quote is not closed");
    }
    if (words.empty()) {
      continue;
    }
    ScriptStep step;
    step.line = number;
    std::string reason = LineReader(std::move(words), step).Read();
    if (!reason.empty()) {
      return refuse(reason);
    }
    // Equal times are allowed and keep their order in the text. ScriptPlayer needs this ordering,
    // since it stops at the first step that is not yet due.
    if (!script.steps.empty() && step.at < script.steps.back().at) {
      return refuse("time " + TimeText(step.at) + " comes before the previous step's " +
                    TimeText(script.steps.back().at));
    }
    script.steps.push_back(std::move(step));
  }
  return script;
}

InputScript LoadInputScript(const std::filesystem::path& path) {
  // An empty file is not a failure: it parses to a script with no steps and no error.
  std::optional<std::string> text = ReadTextFile(path);
  if (!text) {
    InputScript script;
    script.error = "cannot read the script " + path.string();
    return script;
  }
  return ParseInputScript(*text);
}

}  // namespace engine::automation

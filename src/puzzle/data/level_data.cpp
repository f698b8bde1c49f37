/*
 * Turns a level's JSON text into fields the first time a parsed value is asked for, then decides
 * whether the level can be played. The parsed accessors and the lookups go through EnsureLoaded;
 * it runs ParseDocument to fill the mutable fields and FindDamage to judge them, and loadError
 * stays empty only for a playable level. The words are sorted during the parse, so each lookup is
 * a plain scan whose first hit is the first in word order.
 */
#include "puzzle/data/level_data.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "puzzle/data/lenient_json.h"
#include "puzzle/framework/utilities/utilities.h"

namespace Lexigrid {

namespace {

constexpr const char* kTag = "[LevelData]";

std::string Folded(const std::string& text) {
  std::string folded = text;
  std::transform(folded.begin(), folded.end(), folded.begin(), quillon::Utilities::CharToLower);
  return folded;
}

}  // namespace

// Equal texts give false both ways round, as the strict ordering behind std::stable_sort requires.
// Length is settled before any letter is compared, so "TEA" comes before "EATS".
bool ComesBeforeInWordOrder(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) {
    return a.size() < b.size();
  }
  // Alphabetical as a reader sorts: letters compared without case, and only when two
  // texts differ in case alone does the lower-case one come first.
  const std::string foldedA = Folded(a);
  const std::string foldedB = Folded(b);
  if (foldedA != foldedB) {
    return foldedA < foldedB;
  }
  return a > b;  // in ASCII lower case sorts after upper case, so the larger comes first
}

LevelData::LevelData(std::string contents, std::string fileName)
    : levelFileContents(std::move(contents)), fileName(std::move(fileName)) {}

LevelData LevelData::Unavailable(std::string fileName, std::string reason) {
  LevelData level({}, std::move(fileName));
  // Marked as loaded by hand so that no accessor parses the empty text, which would put "is not a
  // JSON object" in place of the given reason.
  level.isLoaded = true;
  level.MarkUnavailable(reason);
  return level;
}

const std::string& LevelData::Id() const {
  EnsureLoaded();
  return id;
}

LevelData::Type LevelData::LevelType() const {
  EnsureLoaded();
  return levelType;
}

const std::string& LevelData::Letters() const {
  EnsureLoaded();
  return letters;
}

const std::vector<WordData>& LevelData::Words() const {
  EnsureLoaded();
  return words;
}

int LevelData::BoardRows() const {
  EnsureLoaded();
  return boardRows;
}

int LevelData::BoardCols() const {
  EnsureLoaded();
  return boardCols;
}

bool LevelData::IsAvailable() const {
  EnsureLoaded();
  return loadError.empty();
}

const std::string& LevelData::LoadError() const {
  EnsureLoaded();
  return loadError;
}

void LevelData::EnsureLoaded() const {
  if (!isLoaded) {
    ParseLevelFile();
  }
}

void LevelData::ParseLevelFile() const {
  isLoaded = true;  // first, so a damaged file is never parsed twice
  ParseDocument();
  // A reason left by ParseDocument comes back through FindDamage too, so both kinds of damage get
  // their file name and log line in MarkUnavailable.
  if (const std::string damage = FindDamage(); !damage.empty()) {
    MarkUnavailable(damage);
  }
}

void LevelData::ParseDocument() const {
  namespace lj = lenient_json;
  // The last argument turns exceptions off: malformed text gives a discarded value, which is no
  // object, so the check below catches bad syntax and a wrong top-level kind alike.
  const nlohmann::json root = nlohmann::json::parse(levelFileContents, nullptr, false);
  if (!root.is_object()) {
    loadError = "is not a JSON object";
    return;
  }
  id = lj::Text(root, "id");
  const int type = lj::Int(root, "type");
  // An unknown type such as 7 is parsed as a grid, so the id and words can still be read, but the
  // error set below keeps the level unavailable.
  levelType = type == 1 ? Type::List : Type::Grid;
  if (type != 0 && type != 1) {
    loadError = fmt::format("has the unknown level type {}", type);
  }
  letters = lj::Text(root, "letters");
  words.clear();
  for (const auto& element : lj::Array(root, "words")) {
    words.push_back(WordData::FromJson(element, levelType == Type::Grid));
  }
  std::stable_sort(words.begin(), words.end(), [](const WordData& a, const WordData& b) {
    return ComesBeforeInWordOrder(a.Word, b.Word);
  });
  if (levelType == Type::Grid) {
    boardRows = lj::Int(root, "rowCount");
    boardCols = lj::Int(root, "colCount");
  }
}

// The first failure wins, and later checks lean on earlier ones: once empty words are refused, a
// word's end cell can't lie before its start.
std::string LevelData::FindDamage() const {
  if (!loadError.empty()) {
    return loadError;
  }
  if (id.empty()) {
    return "has no id";  // the id keys the level's progress record
  }
  std::set<std::string> seen;
  for (const WordData& word : words) {
    if (word.Word.empty()) {
      return "has a word without letters";
    }
    if (!seen.insert(word.Word).second) {
      return fmt::format("repeats the word {}", word.Word);
    }
  }
  if (levelType != Type::Grid) {
    return {};
  }
  // A side of 0 passes here, but any word then fails below, since even an end index of 0 is not
  // less than 0.
  if (boardRows < 0 || boardCols < 0 || boardRows > kMaxBoardSide || boardCols > kMaxBoardSide) {
    return fmt::format("has a {} x {} grid", boardRows, boardCols);
  }
  for (const WordData& word : words) {
    // Words run straight down or right, so checking the start and end cells covers those between.
    // In a grid 3 columns wide, TEA placed across from column 1 ends at column 3 and is refused.
    if (word.BoardRowStartIndex < 0 || word.BoardColStartIndex < 0 ||
        word.BoardRowEndIndex >= boardRows || word.BoardColEndIndex >= boardCols) {
      return fmt::format("places {} outside its {} x {} grid", word.Word, boardRows, boardCols);
    }
    for (int index : word.CoinIndices) {
      if (index < 0 || index >= word.Length()) {
        return fmt::format("puts a coin on letter {} of {}", index, word.Word);
      }
    }
  }
  return {};
}

// The reason must read on from the file name, as in "level file (unnamed) has no id".
void LevelData::MarkUnavailable(const std::string& reason) const {
  const std::string name = fileName.empty() ? std::string("(unnamed)") : fileName;
  loadError = fmt::format("level file {} {}", name, reason);
  engine::Log::Error(kTag, loadError);
}

// The pointer leads into the level's own word list, so it must not outlive the level or a new
// parse.
const WordData* LevelData::GetLevelWordData(const std::string& word) const {
  const std::string folded = Folded(word);
  for (const WordData& candidate : Words()) {
    if (Folded(candidate.Word) == folded) {
      return &candidate;
    }
  }
  return nullptr;
}

const WordData* LevelData::GetLevelWordData(bool isVertical, int rIndex, int cIndex) const {
  for (const WordData& candidate : Words()) {
    if (candidate.IsVerticalOnBoard == isVertical && candidate.Covers(rIndex, cIndex)) {
      return &candidate;
    }
  }
  return nullptr;
}

// Where two words cross, the earlier in word order wins: at a cell shared by AT and TEA this
// returns AT and the letter's place in AT.
const WordData* LevelData::GetLevelWordData(int row, int col, int& letterIndex) const {
  letterIndex = 0;
  for (const WordData& candidate : Words()) {
    if (candidate.Covers(row, col)) {
      letterIndex = candidate.LetterIndexAt(row, col);
      return &candidate;
    }
  }
  return nullptr;
}

}  // namespace Lexigrid

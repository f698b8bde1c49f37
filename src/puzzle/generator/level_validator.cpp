/*
 * Checks loaded levels and collects each broken rule as a line of text instead of stopping at the
 * first. Check applies the word-count rules, then the letter rules, then for grid levels the
 * layout rules, all appending to one list. The helpers write bare messages, and Check puts the
 * level's name in front at the end. The layout rules work on a character grid rebuilt from the
 * placed words, so it has to be filled before runs, pieces and density are examined.
 */
#include "puzzle/generator/level_validator.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "puzzle/generator/letter_counts.h"

namespace Lexigrid {

namespace {

using Letters = std::vector<std::string>;  // the grid, one text per row, ' ' for no cell

// True for an empty text, so a caller that needs at least one letter has to test for that itself.
bool AllIn(const std::string& text, char first, char last) {
  return std::all_of(text.begin(), text.end(), [&](char c) { return c >= first && c <= last; });
}

// Writes every word into the grid; a cell two words disagree on is a problem.
Letters Fill(const LevelData& level, std::vector<std::string>& problems) {
  // Each word must lie inside the board's rows and columns, as the loop below indexes this grid
  // directly.
  Letters grid(static_cast<size_t>(level.BoardRows()), std::string(level.BoardCols(), ' '));
  for (const WordData& word : level.Words()) {
    for (int i = 0; i < word.Length(); ++i) {
      const int r = word.BoardRowStartIndex + (word.IsVerticalOnBoard ? i : 0);
      const int c = word.BoardColStartIndex + (word.IsVerticalOnBoard ? 0 : i);
      char& cell = grid[r][c];
      if (cell != ' ' && cell != word.Word[i]) {
        problems.push_back(
            fmt::format("crossing at row {}, column {} reads {} in one word and {} "
                        "in {}",
                        r, c, cell, word.Word[i], word.Word));
      }
      // The later word's letter stays in the cell. After a clash the earlier word's run may
      // therefore no longer match, and CheckRuns can report it as well.
      cell = word.Word[i];
    }
  }
  return grid;
}

// Every run of 2+ letters along rows (or, with `down`, columns) must be one placed word.
void CheckRuns(const LevelData& level, const Letters& grid, bool down,
               std::vector<std::string>& problems) {
  std::set<std::pair<int, int>> starts;
  std::map<std::pair<int, int>, std::string> placed;
  for (const WordData& word : level.Words()) {
    if (word.IsVerticalOnBoard == down) {
      placed[{word.BoardRowStartIndex, word.BoardColStartIndex}] = word.Word;
    }
  }
  const int lines = down ? level.BoardCols() : level.BoardRows();
  const int length = down ? level.BoardRows() : level.BoardCols();
  for (int line = 0; line < lines; ++line) {
    for (int i = 0; i < length;) {
      // Reads position `k` along the current line, so one scan serves both rows and columns.
      const auto at = [&](int k) { return down ? grid[k][line] : grid[line][k]; };
      if (at(i) == ' ') {
        ++i;
        continue;
      }
      std::string run;
      const int start = i;
      // This loop moves `i` itself, so the outer one has no step. A row "CAT DO" gives the run
      // "CAT" from 0, then "DO" from 4.
      while (i < length && at(i) != ' ') {
        run += at(i++);
      }
      // Always (row, column), whichever way the scan goes, to match the keys of `placed`.
      const std::pair<int, int> cell = down ? std::pair(start, line) : std::pair(line, start);
      auto it = placed.find(cell);
      // A lone letter is skipped because it normally belongs to a word in the other direction. The
      // whole run must match: if CAT is placed and a word going down puts an S right after it, the
      // run reads CATS and is reported.
      if (run.size() >= 2 && (it == placed.end() || it->second != run)) {
        problems.push_back(
            fmt::format("the grid spells {} {} at row {}, column {}, which is no "
                        "placed word (words touch)",
                        run, down ? "down" : "across", cell.first, cell.second));
      }
    }
  }
}

// Counts groups of letters joined side by side, by flood fill from each letter not yet seen.
// Diagonal neighbours do not join, and a grid without letters has 0 pieces.
int Pieces(const Letters& grid) {
  std::set<std::pair<int, int>> seen;
  int pieces = 0;
  for (int r = 0; r < static_cast<int>(grid.size()); ++r) {
    for (int c = 0; c < static_cast<int>(grid[r].size()); ++c) {
      if (grid[r][c] == ' ' || seen.count({r, c}) != 0) {
        continue;
      }
      ++pieces;
      std::vector<std::pair<int, int>> open = {{r, c}};
      // Cells are marked when they are queued, not when they are visited, so none enters `open`
      // twice.
      seen.insert({r, c});
      while (!open.empty()) {
        const auto [y, x] = open.back();
        open.pop_back();
        for (const auto& [dy, dx] :
             {std::pair(1, 0), std::pair(-1, 0), std::pair(0, 1), std::pair(0, -1)}) {
          const int ny = y + dy;
          const int nx = x + dx;
          // The order matters: the bounds are tested before the cell is read, and the insert comes
          // last so that only letter cells are marked as seen.
          if (ny >= 0 && nx >= 0 && ny < static_cast<int>(grid.size()) &&
              nx < static_cast<int>(grid[ny].size()) && grid[ny][nx] != ' ' &&
              seen.insert({ny, nx}).second) {
            open.emplace_back(ny, nx);
          }
        }
      }
    }
  }
  return pieces;
}

}  // namespace

std::vector<std::string> LevelValidator::Check(const LevelData& level) const {
  std::vector<std::string> problems;
  if (!level.IsAvailable()) {
    // A level that did not load gets its load error alone; none of the content rules are run on
    // it.
    problems.push_back(level.LoadError());
  } else {
    const int count = static_cast<int>(level.Words().size());
    if (count < kMinWords) {
      problems.push_back(fmt::format("has {} words, fewer than {}", count, kMinWords));
    }
    if (level.LevelType() == LevelData::Type::List && count > kMaxListWords) {
      problems.push_back(fmt::format("lists {} words, more than the board shows", count));
    }
    CheckLetters(level, problems);
    if (level.LevelType() == LevelData::Type::Grid) {
      CheckGrid(level, problems);
    }
  }
  // The file name stands in when there is no id, so a problem can still be traced to its level.
  const std::string name = level.Id().empty() ? level.FileName() : level.Id();
  for (std::string& problem : problems) {
    problem = "level " + name + ": " + problem;
  }
  return problems;
}

void LevelValidator::CheckLetters(const LevelData& level,
                                  std::vector<std::string>& problems) const {
  const std::string& letters = level.Letters();
  // The wheel's first character sets the case for the whole level: "STEAL" holds the wheel and all
  // words to A–Z, while "sTEAL" is held to a–z and fails.
  const bool upper = !letters.empty() && letters[0] >= 'A' && letters[0] <= 'Z';
  const char first = upper ? 'A' : 'a';
  const char last = upper ? 'Z' : 'z';
  if (letters.empty() || !AllIn(letters, first, last)) {
    problems.push_back(fmt::format("the wheel \"{}\" is not letters of one case", letters));
  }
  const LetterCounts wheel(letters);
  for (const WordData& word : level.Words()) {
    if (!AllIn(word.Word, first, last)) {
      problems.push_back(fmt::format("{} is not in the wheel's letter case", word.Word));
    }
    if (word.Length() < kMinWordLength) {
      problems.push_back(fmt::format("{} is shorter than {} letters", word.Word, kMinWordLength));
    }
    // LetterCounts ignores case, so a word in the wrong case is reported for that alone. A
    // character that is no letter makes the counts invalid and fails here too.
    if (!LetterCounts(word.Word).SpellsFrom(wheel)) {
      problems.push_back(fmt::format("{} cannot be spelled from the wheel {}", word.Word, letters));
    }
    if (blockList_.Blocks(word.Word)) {
      problems.push_back(fmt::format("{} is on the block list", word.Word));
    }
    if (word.Word == letters) {
      problems.push_back(fmt::format("the wheel shows the word {} as it is", word.Word));
    }
  }
}

void LevelValidator::CheckGrid(const LevelData& level, std::vector<std::string>& problems) const {
  const Letters grid = Fill(level, problems);
  CheckRuns(level, grid, false, problems);
  CheckRuns(level, grid, true, problems);
  if (const int pieces = Pieces(grid); pieces > 1) {
    problems.push_back(fmt::format("the grid falls apart into {} pieces", pieces));
  }
  int filled = 0;
  for (int r = 0; r < level.BoardRows(); ++r) {
    filled += static_cast<int>(
        std::count_if(grid[r].begin(), grid[r].end(), [](char c) { return c != ' '; }));
  }
  const bool firstRowEmpty =
      !grid.empty() && grid.front().find_first_not_of(' ') == std::string::npos;
  const bool lastRowEmpty =
      !grid.empty() && grid.back().find_first_not_of(' ') == std::string::npos;
  // Each flag survives only if every row is blank at that edge.
  bool firstColEmpty = true;
  bool lastColEmpty = true;
  for (const std::string& row : grid) {
    firstColEmpty = firstColEmpty && !row.empty() && row.front() == ' ';
    lastColEmpty = lastColEmpty && !row.empty() && row.back() == ' ';
  }
  if (firstRowEmpty || lastRowEmpty || firstColEmpty || lastColEmpty) {
    problems.push_back("the grid has an empty border row or column");
  }
  // Letters are counted from the grid, not the words, so a crossing counts once. On a 5 by 6
  // board, 12 filled cells give 12 / 30 = 0.40 and pass, while 10 give 0.33 and fail. A board
  // without area counts as 0 instead of dividing by zero.
  const int area = level.BoardRows() * level.BoardCols();
  const double compactness = area > 0 ? static_cast<double>(filled) / area : 0.0;
  if (compactness < kMinCompactness) {
    problems.push_back(
        fmt::format("the grid is {:.2f} full, less than {:.2f}", compactness, kMinCompactness));
  }
}

std::vector<std::string> LevelValidator::CheckCatalogue(
    const std::vector<PackInfo>& packInfos) const {
  std::vector<std::string> problems;
  std::map<std::string, int> ids;
  for (const auto& pack : packInfos) {
    for (const auto& category : pack.categoryInfos) {
      for (const auto& level : category.LevelDatas) {
        const auto found = Check(*level);
        problems.insert(problems.end(), found.begin(), found.end());
        // Testing for exactly 2 reports a repeated id once, however many levels share it.
        // Unavailable levels are not counted, and the map spans all packs and categories.
        if (level->IsAvailable() && ++ids[level->Id()] == 2) {
          problems.push_back("level id " + level->Id() + " is used more than once");
        }
      }
    }
  }
  return problems;
}

}  // namespace Lexigrid

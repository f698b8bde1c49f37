#pragma once
// One level, made from the text of its level file and parsed on first use.
//
// The level file is one JSON object:
//   {"id": "p1c1l1", "type": 0, "letters": "TEA", "rowCount": 3, "colCount": 3,
//    "words": [{"word": "TEA", "awardCoins": true, "vertical": false,
//               "rowIndex": 0, "colIndex": 0, "coinIndices": [1]}, ...]}
// "type" 0 is a crossword grid, 1 a word list; list levels read neither the grid size nor the
// words' position keys. A missing or mistyped key reads as empty text, 0, false or [].
//
// Word order. The words are sorted once when parsed: shorter first, equal lengths in
// alphabetical order (letter case only breaks ties, lower case first). That order is the
// level's everywhere: lookups return the first match in it, and the list board lays the
// words out in it.
//
// Availability. A level whose file is missing or unreadable, is not a JSON object, has no
// id or an unknown type, has an empty or repeated word, or places a word or coin outside its
// grid (at most kMaxBoardSide on each side) is unavailable: it keeps its place in the numbering so
// later levels and their saved progress stay where they are, but it cannot be started.
// LoadError says why and names the file; it is logged once.
//
//   LevelData level(fileText, "levels/p01/c01/l001.json");
//   if (!level.IsAvailable()) { ...level.LoadError()... }
//   const WordData* eat = level.GetLevelWordData("Eat");     // finds "EAT"
//   int letter = 0;
//   const WordData* across = level.GetLevelWordData(2, 1, letter);
#include <string>
#include <vector>

#include "puzzle/data/word_data.h"

namespace Lexigrid {

class LevelData {
 public:
  enum class Type { Grid = 0, List = 1 };
  // Larger grids do not fit a phone's board; a file asking for more is damaged.
  static constexpr int kMaxBoardSide = 32;

  explicit LevelData(std::string contents, std::string fileName = {});
  // A level whose file could not be had: `reason` says why ("is missing", "cannot be read").
  static LevelData Unavailable(std::string fileName, std::string reason);

  // Each parses the file first if that has not happened yet.
  const std::string& Id() const;
  Type LevelType() const;
  const std::string& Letters() const;
  const std::vector<WordData>& Words() const;
  int BoardRows() const;
  int BoardCols() const;
  bool IsAvailable() const;
  const std::string& LoadError() const;

  const std::string& FileName() const { return fileName; }
  const std::string& LevelFileContents() const { return levelFileContents; }
  bool IsLoaded() const { return isLoaded; }

  void ParseLevelFile() const;

  // The first word, in word order, whose text equals `word` ignoring letter case.
  const WordData* GetLevelWordData(const std::string& word) const;
  // The first word of that orientation whose cell range holds (rIndex, cIndex).
  const WordData* GetLevelWordData(bool isVertical, int rIndex, int cIndex) const;
  // The first word of either orientation holding (row, col); `letterIndex` is the cell's
  // letter within it (0 when none is found).
  const WordData* GetLevelWordData(int row, int col, int& letterIndex) const;

  // Set by the catalogue numbering.
  int PackIndex = 0;
  int CategoryIndex = 0;
  int LevelIndex = 0;
  int GameLevelNumber = 0;
  int PackLevelNumber = 0;
  int CategoryLevelNumber = 0;

 private:
  void EnsureLoaded() const;
  void ParseDocument() const;
  // The first reason the parsed level cannot be played, or empty.
  std::string FindDamage() const;
  void MarkUnavailable(const std::string& reason) const;

  std::string levelFileContents;
  std::string fileName;
  // Parsed lazily behind const accessors: parsing changes what is known, not what the level is.
  mutable bool isLoaded = false;
  mutable std::string id;
  mutable Type levelType = Type::Grid;
  mutable std::string letters;
  mutable std::vector<WordData> words;
  mutable int boardRows = 0;
  mutable int boardCols = 0;
  mutable std::string loadError;
};

// True when `a` comes before `b` in a level's word order.
bool ComesBeforeInWordOrder(const std::string& a, const std::string& b);

}  // namespace Lexigrid

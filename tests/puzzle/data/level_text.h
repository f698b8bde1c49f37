/*
 * Turns short C++ descriptions into the JSON text a LevelData reads, and loads sample files from
 * the source tree. Nothing is validated here, so tests can also build levels that break the rules.
 */
#pragma once
// Level-file texts for the puzzle data tests, and the hand-made sample levels.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace puzzle_test {

struct Placed {
  std::string word;
  bool vertical = false;
  int row = 0;
  int col = 0;
  std::vector<int> coins = {};
};

inline std::string GridLevel(const std::string& id, int rows, int cols,
                             const std::vector<Placed>& words, const std::string& letters = "") {
  nlohmann::json level = {
      {"id", id}, {"type", 0}, {"letters", letters}, {"rowCount", rows}, {"colCount", cols}};
  // Set as an array first, so a level without words gets [] and not null.
  level["words"] = nlohmann::json::array();
  for (const Placed& w : words) {
    // awardCoins follows from the coins: it is true exactly when the word lists at least one.
    level["words"].push_back({{"word", w.word},
                              {"awardCoins", !w.coins.empty()},
                              {"vertical", w.vertical},
                              {"rowIndex", w.row},
                              {"colIndex", w.col},
                              {"coinIndices", w.coins}});
  }
  return level.dump();
}

inline std::string ListLevel(const std::string& id, const std::vector<std::string>& words,
                             const std::string& letters = "") {
  nlohmann::json level = {{"id", id}, {"type", 1}, {"letters", letters}};
  level["words"] = nlohmann::json::array();
  for (const std::string& w : words) {
    level["words"].push_back({{"word", w}, {"awardCoins", false}});
  }
  return level.dump();
}

// A file that cannot be opened gives an empty text, which shows up later as an unavailable level.
inline std::string SampleLevel(const std::string& name) {
  std::ifstream in(std::string(SPLASHFALL_SOURCE_DIR) + "/tests/puzzle/data/sample_levels/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace puzzle_test

#pragma once
// Reads the puzzle catalogue, content/puzzle/catalogue.json: packs in order, each with its
// categories, and every category's level files named relative to the catalogue's folder.
//
//   {"wordFile": "extra_words.txt", "definitionsFile": "definitions.json",
//    "packs": [{"packName": "Paddling Pool", "color": [0.2, 0.6, 0.9, 1],
//               "background": {"topColor": [...], "bottomColor": [...], "shape": "bubbles",
//                              "shapeColor": [...], "shapeCount": 14, "shapeSize": 0.08,
//                              "seed": 7},
//               "categoryInfos": [{"displayName": "Ripples", "coinsAwarded": 20,
//                                  "levelFiles": ["levels/p1/c1/l01.json", ...]}]}]}
//
// Parse is a pure function of the text and of `readFile`, which gives a level file's text or
// nothing. A level file that cannot be read keeps its entry (with no text) so the numbering
// stays whole; a level-file entry that is not a text becomes a gap. A catalogue that is not
// JSON, or lacks its packs, is refused with the reason. Nothing is parsed from level files.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/data/pack_info.h"

namespace Lexigrid {

struct Catalogue {
  std::vector<PackInfo> packInfos;
  // Relative to the catalogue's folder: the extra-word list, and the level words' short
  // definitions (one JSON object, word → text).
  std::string wordFile;
  std::string definitionsFile;
};

class CatalogueReader {
 public:
  using ReadFile = std::function<std::optional<std::string>(const std::string& name)>;

  static std::optional<Catalogue> Parse(std::string_view catalogueText, const ReadFile& readFile,
                                        std::string& error);
  // The catalogue file and the level files beside it, from disk.
  static std::optional<Catalogue> Read(const std::filesystem::path& catalogueFile,
                                       std::string& error);
};

}  // namespace Lexigrid

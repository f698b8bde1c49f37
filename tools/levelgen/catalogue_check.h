#pragma once
// Reads a written catalogue back as the game does (catalogue reader, numbering, level
// parsing) and checks it: every level file is there and passes the level validator, every
// level word has a definition, and the extra-word list holds nothing on the block list. Returns
// every problem, one a line.
#include <filesystem>
#include <string>
#include <vector>

#include "puzzle/generator/block_list.h"

namespace levelgen {

using namespace Lexigrid;

struct CatalogueCheck {
  int levels = 0;
  std::vector<std::string> problems;
};

CatalogueCheck CheckWrittenCatalogue(const std::filesystem::path& folder,
                                     const BlockList& blockList);

}  // namespace levelgen

// levelgen: makes the word puzzle's catalogue in content/puzzle/ from Debian's SCOWL word
// lists and WordNet, deterministically from a seed, then reads it back as the game does and
// validates every level. See content/README.md.
//
//   build/tools/levelgen/levelgen                 # regenerate content/puzzle with seed 2026
//   build/tools/levelgen/levelgen --check         # only validate what is there
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "catalogue_check.h"
#include "catalogue_generator.h"
#include "engine/core/atomic_file.h"
#include "puzzle/generator/block_list.h"
#include "scowl_lists.h"
#include "wordnet_glossary.h"

namespace {

namespace fs = std::filesystem;
using namespace levelgen;
using namespace Lexigrid;

// The source folder is fixed at build time by a macro, so these defaults do not depend on the
// working directory.
struct Options {
  uint64_t seed = 2026;
  fs::path out = fs::path(LEVELGEN_SOURCE_DIR) / "content/puzzle";
  fs::path scowl = "/usr/share/dict/scowl";
  fs::path wordnet = "/usr/share/wordnet";
  fs::path blockList = fs::path(LEVELGEN_SOURCE_DIR) / "tools/levelgen/block_list.txt";
  bool checkOnly = false;
};

// SCOWL sizes: 20 for base words, 35 for level words, 70 for the extra-word dictionary.
constexpr int kFamiliarSize = 20;
// The generator also looks base words up in this list, so it should not be smaller than the
// familiar size.
constexpr int kCommonSize = 35;
constexpr int kExtraSize = 70;
// Longer words are dropped while reading. A pack with a larger wheel needs this raised too, or it
// finds no base words at all.
constexpr size_t kLongestWord = 7;  // the largest wheel

// Returns false so that a caller can report and leave in one statement.
bool Fail(const std::string& message) {
  std::fprintf(stderr, "levelgen: %s\n", message.c_str());
  return false;
}

// Called once the whole catalogue exists in memory, so a seed that runs out of base words leaves
// the folder as it was.
bool WriteAll(const GeneratedCatalogue& catalogue, const Options& options) {
  std::error_code ec;
  fs::remove_all(options.out / "levels", ec);  // no level of an older catalogue stays behind
  for (const auto& [name, text] : catalogue.files) {
    const fs::path path = options.out / name;
    // The error code is not looked at here: a folder that could not be made shows up as a failed
    // write on the next line.
    fs::create_directories(path.parent_path(), ec);
    if (!engine::WriteFileAtomically(path, text).ok) {
      return Fail("cannot write " + path.string());
    }
  }
  // The word lists' and the dictionary's notices travel with what is made from them.
  fs::copy_file("/usr/share/doc/scowl/copyright", options.out / "LICENSE.scowl.txt",
                fs::copy_options::overwrite_existing, ec);
  // The copy clears the code when it succeeds, so errors left by the earlier removal or folder
  // creation do not count here.
  if (ec) {
    return Fail("cannot copy the SCOWL copyright notice: " + ec.message());
  }
  fs::copy_file("/usr/share/doc/wordnet-base/copyright", options.out / "LICENSE.wordnet.txt",
                fs::copy_options::overwrite_existing, ec);
  return ec ? Fail("cannot copy the WordNet licence: " + ec.message()) : true;
}

// Reads the sources, generates, writes and prints the statistics; false means the reason has
// already gone to stderr.
bool Generate(const Options& options, const BlockList& blockList) {
  std::string error;
  WordSources words;
  // The four reads share one error text and all run before the test below, so when several fail
  // the message shown is that of the last.
  auto familiar = ScowlLists::Read(options.scowl, kFamiliarSize, kLongestWord, error);
  auto common = ScowlLists::Read(options.scowl, kCommonSize, kLongestWord, error);
  auto extra = ScowlLists::Read(options.scowl, kExtraSize, kLongestWord, error);
  auto glossary = WordNetGlossary::Load(options.wordnet, error);
  if (!familiar || !common || !extra || !glossary) {
    return Fail(error);
  }
  words.familiar = std::move(*familiar);
  words.common = std::move(*common);
  words.extra = std::move(*extra);
  // The generator keeps references to the words, the block list and the glossary, so these have to
  // outlive the call.
  const GeneratedCatalogue catalogue =
      CatalogueGenerator(words, blockList, *glossary).Generate(options.seed, error);
  // The empty map is the failure signal of CatalogueGenerator::Generate, which sets the reason in
  // that case.
  if (catalogue.files.empty()) {
    return Fail(error);
  }
  if (!WriteAll(catalogue, options)) {
    return false;
  }
  const CatalogueStats& s = catalogue.stats;
  std::printf(
      "levelgen: seed %llu: %d levels (%d grid, %d list), %d words (%d to %d a level), "
      "grid compactness %.2f to %.2f (mean %.2f), %d extra words\n",
      static_cast<unsigned long long>(options.seed), s.levels, s.gridLevels, s.listLevels, s.words,
      s.fewestWords, s.mostWords, s.leastCompact, s.mostCompact, s.meanCompactness, s.extraWords);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app{"Makes the word puzzle's catalogue in content/puzzle/"};
  app.add_option("--seed", options.seed, "seed of the whole catalogue");
  app.add_option("--out", options.out, "folder to write (content/puzzle of the source tree)");
  app.add_option("--scowl", options.scowl, "SCOWL word lists");
  app.add_option("--wordnet", options.wordnet, "WordNet database");
  app.add_option("--block-list", options.blockList, "words no level may use");
  app.add_flag("--check", options.checkOnly, "only validate the catalogue in --out");
  // The macro returns from main by itself on a bad option and after printing the help.
  CLI11_PARSE(app, argc, argv);

  const auto start = std::chrono::steady_clock::now();
  const auto blockText = engine::ReadTextFile(options.blockList);
  if (!blockText) {
    // The comma operator prints the message, discards the false and returns 1 as the exit status.
    return Fail("cannot read the block list " + options.blockList.string()), 1;
  }
  const BlockList blockList = BlockList::FromText(*blockText);
  // With --check the left side is false, so neither the word lists nor WordNet need to be
  // installed.
  if (!options.checkOnly && !Generate(options, blockList)) {
    return 1;
  }
  // Runs after a fresh generation as well, on the files just written and with the same block list,
  // so both modes end in the same test.
  const CatalogueCheck check = CheckWrittenCatalogue(options.out, blockList);
  for (const std::string& problem : check.problems) {
    std::fprintf(stderr, "levelgen: %s\n", problem.c_str());
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("levelgen: %d levels read back, %zu problems, %.1f s\n", check.levels,
              check.problems.size(), seconds);
  // Problems found on reading back fail the run even when generating and writing succeeded.
  return check.problems.empty() ? 0 : 1;
}

/*
 * Loads WordNet's index, exception and data files for four parts of speech into memory and answers
 * definitions from there. The index gives each lemma a byte offset into its part's data text,
 * where Gloss later cuts out the definition. Define tries a word and its base form in each part,
 * lets the usage counts choose between the entries found, and reads the gloss of the winner only.
 */
#include "wordnet_glossary.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "puzzle/generator/word_text.h"

namespace levelgen {

using namespace Lexigrid;

namespace {

// The position is the part number used throughout, so the order has to match that of kRules.
constexpr const char* kPartNames[] = {"noun", "verb", "adj", "adv"};
constexpr size_t kShortestBase = 3;

struct Rule {
  std::string_view ending;
  std::string_view replacement;
};

// WordNet's own ending rules, part by part (nouns, verbs, adjectives; adverbs have none).
const std::vector<std::vector<Rule>> kRules = {
    {{"s", ""},
     {"ses", "s"},
     {"xes", "x"},
     {"zes", "z"},
     {"ches", "ch"},
     {"shes", "sh"},
     {"men", "man"},
     {"ies", "y"}},
    {{"s", ""},
     {"ies", "y"},
     {"es", "e"},
     {"es", ""},
     {"ed", "e"},
     {"ed", ""},
     {"ing", "e"},
     {"ing", ""}},
    {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}},
    {},
};

// Binary mode matters: the index offsets count bytes of the data file, and newline translation
// would shift them.
std::optional<std::string> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Tokens(const std::string& line) {
  std::vector<std::string> tokens;
  std::istringstream in(line);
  for (std::string token; in >> token;) {
    tokens.push_back(token);
  }
  return tokens;
}

// "lemma pos synset_cnt p_cnt [ptr × p_cnt] sense_cnt tagsense_cnt offset…"
bool ReadIndexLine(const std::string& line, std::string& lemma, size_t& offset, int& senses,
                   int& tagged) {
  if (line.empty() || line[0] == ' ') {
    return false;  // the licence header
  }
  const std::vector<std::string> t = Tokens(line);
  if (t.size() < 4) {
    return false;
  }
  const size_t pointers = std::stoul(t[3]);
  // Skips the four leading fields, the pointer symbols and the two counts. With 2 pointers the
  // symbols are fields 4 and 5, the counts 6 and 7, and the first offset is field 8.
  const size_t first = 4 + pointers + 2;
  // Also covers the two count fields read below, which lie before the offset.
  if (t.size() <= first) {
    return false;
  }
  lemma = t[0];
  senses = std::stoi(t[4 + pointers]);
  tagged = std::stoi(t[4 + pointers + 1]);
  offset = std::stoul(t[first]);
  return true;
}

}  // namespace

std::optional<WordNetGlossary> WordNetGlossary::Load(const std::filesystem::path& folder,
                                                     std::string& error) {
  WordNetGlossary glossary;
  for (size_t p = 0; p < kParts; ++p) {
    const std::string name = kPartNames[p];
    auto index = ReadAll(folder / ("index." + name));
    auto data = ReadAll(folder / ("data." + name));
    auto exceptions = ReadAll(folder / (name + ".exc"));
    if (!index || !data || !exceptions) {
      error = "no WordNet " + name + " files in " + folder.string() +
              " (install the wordnet-base package)";
      return std::nullopt;
    }
    Part& part = glossary.parts_[p];
    for (const std::string& line : SplitLines(*index)) {
      std::string lemma;
      Entry entry;
      if (ReadIndexLine(line, lemma, entry.offset, entry.senses, entry.taggedSenses)) {
        part.lemmas.emplace(std::move(lemma), entry);
      }
    }
    for (const std::string& line : SplitLines(*exceptions)) {
      const std::vector<std::string> t = Tokens(line);
      // Only the first base form on a line is kept, and emplace lets the first line win when an
      // inflected form is repeated.
      if (t.size() >= 2) {
        part.exceptions.emplace(t[0], t[1]);
      }
    }
    part.data = std::move(*data);
  }
  return glossary;
}

// The pointer leads into the map, so it holds only as long as the glossary does.
const WordNetGlossary::Entry* WordNetGlossary::Lookup(size_t part, std::string_view lemma) const {
  auto it = parts_[part].lemmas.find(lemma);
  return it == parts_[part].lemmas.end() ? nullptr : &it->second;
}

// An exception entry settles the matter: if its base is not a known lemma the result is null, and
// the ending rules are not tried.
const WordNetGlossary::Entry* WordNetGlossary::BaseForm(size_t part, std::string_view word) const {
  if (auto it = parts_[part].exceptions.find(word); it != parts_[part].exceptions.end()) {
    return Lookup(part, it->second);
  }
  // The first rule that leads to a known lemma wins, so their order counts: "hoping" becomes
  // "hope" before "hop" is tried.
  for (const Rule& rule : kRules[part]) {
    if (word.size() > rule.ending.size() && word.ends_with(rule.ending)) {
      std::string base(word.substr(0, word.size() - rule.ending.size()));
      base += rule.replacement;
      // Two-letter bases are mostly abbreviations ("its" is not the plural of IT).
      const Entry* entry = base.size() >= kShortestBase ? Lookup(part, base) : nullptr;
      if (entry != nullptr) {
        return entry;
      }
    }
  }
  return nullptr;
}

std::string WordNetGlossary::Gloss(size_t part, size_t offset) const {
  const std::string& data = parts_[part].data;
  // The offset is the start of a line in the data text; a last line without a newline is taken to
  // the end of the text.
  const size_t end = data.find('\n', offset);
  const std::string line = data.substr(offset, end - offset);
  const size_t bar = line.find(" | ");
  if (bar == std::string::npos) {
    return {};
  }
  // The gloss is definitions and quoted examples separated by "; ": keep the first definition.
  std::string gloss = line.substr(bar + 3);
  // Walks the pieces between semicolons and returns the first that is neither empty nor a
  // quotation. From "move fast; go by foot" it returns "move fast"; a leading quoted example would
  // be skipped.
  for (size_t start = 0; start < gloss.size();) {
    size_t stop = gloss.find(';', start);
    const std::string piece =
        Trim(gloss.substr(start, stop == std::string::npos ? stop : stop - start));
    if (!piece.empty() && piece[0] != '"') {
      return piece;
    }
    if (stop == std::string::npos) {
      break;
    }
    start = stop + 1;
  }
  return {};
}

std::optional<std::string> WordNetGlossary::Define(std::string_view word) const {
  // The word itself or its base form, in whichever part of speech its senses are used most
  // ("puts" is defined as the verb put, not as the noun for a stock option).
  size_t bestPart = kParts;
  const Entry* best = nullptr;
  for (size_t p = 0; p < kParts; ++p) {
    for (const Entry* entry : {Lookup(p, word), BaseForm(p, word)}) {
      // The comparison is strict, so on a tie the earlier candidate stays: the word itself before
      // its base form, and nouns before verbs, adjectives and adverbs.
      if (entry != nullptr && (best == nullptr || entry->MoreUsedThan(*best))) {
        best = entry;
        bestPart = p;
      }
    }
  }
  if (best == nullptr) {
    return std::nullopt;
  }
  std::string gloss = Gloss(bestPart, best->offset);
  // No other entry is tried when the chosen one has no usable gloss, so a returned definition is
  // never empty.
  if (gloss.empty()) {
    return std::nullopt;
  }
  return gloss;
}

}  // namespace levelgen

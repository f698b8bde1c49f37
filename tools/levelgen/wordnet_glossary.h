#pragma once
// Short definitions from WordNet (Debian's wordnet-base, /usr/share/wordnet/): the gloss of
// a word's most used sense, up to its first ";", for the part of speech whose senses are
// most used. An inflected word ("cats", "ate", "larger") is defined by its base form, found
// through WordNet's exception lists and its usual ending rules.
//
//   auto glossary = WordNetGlossary::Load("/usr/share/wordnet", error);
//   glossary->Define("tea");   // "a beverage made by steeping tea leaves in water"
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace levelgen {

class WordNetGlossary {
 public:
  static std::optional<WordNetGlossary> Load(const std::filesystem::path& folder,
                                             std::string& error);

  // The definition of a lower-case word, or nothing when WordNet does not know it.
  std::optional<std::string> Define(std::string_view word) const;

 private:
  static constexpr size_t kParts = 4;  // noun, verb, adjective, adverb

  struct Entry {
    size_t offset = 0;     // of the first sense in the part's data file
    int taggedSenses = 0;  // how often the senses were seen in WordNet's tagged texts
    int senses = 0;

    // Used more in tagged texts, or (never seen) with more senses.
    bool MoreUsedThan(const Entry& other) const {
      return taggedSenses != other.taggedSenses ? taggedSenses > other.taggedSenses
                                                : senses > other.senses;
    }
  };
  struct Part {
    std::map<std::string, Entry, std::less<>> lemmas;
    std::map<std::string, std::string, std::less<>> exceptions;  // inflected form → base
    std::string data;
  };

  const Entry* Lookup(size_t part, std::string_view lemma) const;
  // The base forms WordNet's rules give for an inflected word of this part of speech.
  const Entry* BaseForm(size_t part, std::string_view word) const;
  std::string Gloss(size_t part, size_t offset) const;

  std::array<Part, kParts> parts_;
};

}  // namespace levelgen

#pragma once
// Reads Debian's SCOWL word lists (/usr/share/dict/scowl/): the English and American word
// files of every size up to `maxSize` (10 holds the most common words, 35 the common ones,
// 70 those of a large dictionary), keeping the plain lower-case words of 3 to `maxLength`
// letters. Upper-case entries are names, and entries with apostrophes or accents are left
// out, so every word kept can be spelled on the wheel.
#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace levelgen {

class ScowlLists {
 public:
  static std::optional<std::set<std::string>> Read(const std::filesystem::path& folder, int maxSize,
                                                   size_t maxLength, std::string& error);
};

}  // namespace levelgen

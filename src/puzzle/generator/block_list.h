#pragma once
// The words no level may use and the dictionary never accepts (block_list.txt): an entry
// also blocks its plural (-s, or -es after s, x, z, ch, sh); other forms are listed as
// entries of their own. Case does not matter. A word this project's files do not spell out
// is listed as "md5:" and the MD5 digest of its lower-case letters.
#include <set>
#include <string>
#include <string_view>

namespace Lexigrid {

class BlockList {
 public:
  BlockList() = default;
  // One entry a line; blank lines and lines starting with # are skipped.
  static BlockList FromText(std::string_view text);

  bool Blocks(std::string_view word) const;
  size_t size() const { return words_.size() + digests_.size(); }

 private:
  bool Listed(const std::string& lower) const;

  std::set<std::string> words_;
  std::set<std::string> digests_;
};

}  // namespace Lexigrid

/*
 * Masks a key for display, so that "abcdefgh" becomes "****efgh".
 */
#include "platform/analytics/key_mask.h"

namespace platform {

std::string MaskKey(std::string_view key) {
  constexpr size_t kShown = 4;
  // At exactly four characters the tail would be the whole key.
  if (key.size() <= kShown) {
    return "****";
  }
  return "****" + std::string(key.substr(key.size() - kShown));
}

}  // namespace platform

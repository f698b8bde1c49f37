#pragma once
// Reads the puzzle's save file: bytes in, the root object out, or nothing when the text is
// not JSON or its root is not an object. A pure function, so it can be fed any bytes.
#include <optional>
#include <string_view>

#include "puzzle/framework/utilities/utilities.h"

namespace quillon {

class SaveFileReader {
 public:
  static std::optional<JsonRecord> Parse(std::string_view bytes);
};

}  // namespace quillon

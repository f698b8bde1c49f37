/*
 * Writes a string as its byte count, low seven bits first, then its bytes.
 */
#include "engine/serial/nrbf/byte_writer.h"

#include <cstring>

namespace engine::nrbf {

void ByteWriter::String(std::string_view text) {
  size_t length = text.size();
  while (length >= 0x80) {
    Byte(static_cast<uint8_t>(length | 0x80));
    length >>= 7;
  }
  Byte(static_cast<uint8_t>(length));
  // An empty view may hold a null pointer, which memcpy must not receive.
  if (!text.empty()) {
    std::memcpy(Grow(text.size()), text.data(), text.size());
  }
}

}  // namespace engine::nrbf

#pragma once
// Bounded little-endian input for the reader. Every read checks what is left, and the first
// failure is kept with the offset where it happened; after it every read fails.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "engine/serial/nrbf/result.h"

namespace engine::nrbf {

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t offset() const { return offset_; }
  size_t remaining() const { return bytes_.size() - offset_; }
  bool failed() const { return failed_; }
  const Error& error() const { return error_; }

  // Text from a damaged stream as an error message shows it: its start, printable ASCII only.
  static std::string Printable(std::string_view text);

  // Records the first failure; always returns false so callers can `return Fail(...)`.
  bool Fail(size_t offset, std::string reason);

  bool Byte(uint8_t& out, const char* what) {
    if (!Need(1, what)) {
      return false;
    }
    out = bytes_[offset_++];
    return true;
  }
  bool Int32(int32_t& out, const char* what) { return Fixed(out, what); }
  template <class T>
  bool Fixed(T& out, const char* what) {
    if (!Need(sizeof(T), what)) {
      return false;
    }
    uint8_t raw[sizeof(T)];
    std::memcpy(raw, bytes_.data() + offset_, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) {
      std::reverse(raw, raw + sizeof(T));
    }
    std::memcpy(&out, raw, sizeof(T));
    offset_ += sizeof(T);
    return true;
  }
  // A length-prefixed UTF-8 string; the view points into the input.
  bool String(std::string_view& out, const char* what);
  // Reads a string and fails unless it equals `expected`.
  bool ExpectString(std::string_view expected, const char* what);

 private:
  bool Need(size_t count, const char* what) {
    return !failed_ && (remaining() >= count || NotEnough(count, what));
  }
  bool NotEnough(size_t count, const char* what);
  // A string's length prefix; one byte for anything shorter than 128.
  bool Length(size_t& out, const char* what) {
    if (!failed_ && offset_ < bytes_.size() && bytes_[offset_] < 0x80) {
      out = bytes_[offset_++];
      return true;
    }
    return LongLength(out, what);
  }
  bool LongLength(size_t& out, const char* what);

  std::span<const uint8_t> bytes_;
  size_t offset_ = 0;
  bool failed_ = false;
  Error error_;
};

}  // namespace engine::nrbf

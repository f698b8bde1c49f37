#pragma once
// Little-endian output for the writer: fixed-size numbers and length-prefixed UTF-8 strings.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::nrbf {

class ByteWriter {
 public:
  ByteWriter() : bytes_(8192) {}

  void Byte(uint8_t value) { *Grow(1) = value; }
  void Int32(int32_t value) { Fixed(value); }
  template <class T>
  void Fixed(T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    uint8_t raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) {
      std::reverse(raw, raw + sizeof(T));
    }
    std::memcpy(Grow(sizeof(T)), raw, sizeof(T));
  }
  // Length as a 7-bit-per-byte varint, then the bytes.
  void String(std::string_view text);

  // What was written; the writer is spent afterwards.
  std::vector<uint8_t> Take() {
    bytes_.resize(size_);
    return std::move(bytes_);
  }

 private:
  // Room for `count` more bytes, growing the buffer by doubling.
  uint8_t* Grow(size_t count) {
    if (size_ + count > bytes_.size()) {
      bytes_.resize(std::max(bytes_.size() * 2, size_ + count));
    }
    uint8_t* at = bytes_.data() + size_;
    size_ += count;
    return at;
  }

  std::vector<uint8_t> bytes_;
  size_t size_ = 0;
};

}  // namespace engine::nrbf

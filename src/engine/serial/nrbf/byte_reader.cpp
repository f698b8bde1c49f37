/*
 * Decodes length prefixes and checks text against the bounds of the input, keeping the first error
 * for good. A string passes through its prefix, a bounds check and then a UTF-8 or equality check,
 * and only after that does the offset move past its body. The header's inline reads call in here
 * when a prefix is not a single byte or the input runs short.
 */
#include "engine/serial/nrbf/byte_reader.h"

#include <fmt/format.h>

#include <cstring>

namespace engine::nrbf {
namespace {

// Strict UTF-8: no over-long forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    // Eight plain ASCII bytes at a time; names and keys are nearly always ASCII.
    uint64_t word = 0;
    if (text.size() - i >= sizeof(word)) {
      std::memcpy(&word, text.data() + i, sizeof(word));
      if ((word & 0x8080808080808080ull) == 0) {
        i += sizeof(word);
        continue;
      }
    }
    auto lead = static_cast<uint8_t>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    size_t extra = (lead & 0xE0) == 0xC0   ? 1
                   : (lead & 0xF0) == 0xE0 ? 2
                   : (lead & 0xF8) == 0xF0 ? 3
                                           : 0;
    // A stray continuation byte or an invalid lead gives zero extra bytes; the second test keeps
    // the loop below inside the text.
    if (extra == 0 || text.size() - i <= extra) {
      return false;
    }
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three extra
    // bytes. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    uint32_t code = lead & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
      auto next = static_cast<uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) {
        return false;
      }
      code = (code << 6) | (next & 0x3F);
    }
    static constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // The minimum per length rejects over-long forms: C0 80 decodes to 0, below 0x80.
    if (code < kMinimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += extra + 1;
  }
  return true;
}

}  // namespace

std::string ByteReader::Printable(std::string_view text) {
  std::string shown(text.substr(0, 80));
  for (char& c : shown) {
    // Bytes from 0x80 up are caught whether char is signed (negative, so below 0x20) or unsigned
    // (above 0x7E).
    if (c < 0x20 || c > 0x7E) {
      c = '?';
    }
  }
  return shown;
}

bool ByteReader::Fail(size_t offset, std::string reason) {
  // Later failures are usually consequences of the first, so they must not overwrite its offset
  // and reason.
  if (!failed_) {
    failed_ = true;
    error_ = Error{offset, std::move(reason)};
  }
  return false;
}

bool ByteReader::NotEnough(size_t count, const char* what) {
  return Fail(offset_, fmt::format("stream ends inside {} ({} bytes needed, {} left)", what, count,
                                   remaining()));
}

// Joins seven bits per byte, lowest group first: AC 02 gives 0x2C + (2 << 7) = 300. Errors point
// at the start of the prefix.
bool ByteReader::LongLength(size_t& out, const char* what) {
  size_t start = offset_;
  uint32_t value = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    uint8_t b = 0;
    if (!Byte(b, what)) {
      return false;
    }
    // The fifth byte may add only bits 28 to 30; this test also refuses a continuation bit there.
    if (shift == 28 && b > 0x07) {
      return Fail(start, fmt::format("length of {} does not fit 31 bits", what));
    }
    value |= static_cast<uint32_t>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) {
      // A final zero byte adds nothing, so each length has a single accepted spelling; a lone zero
      // is still the empty string.
      if (b == 0 && shift > 0) {
        return Fail(start, fmt::format("length of {} is padded with zero bytes", what));
      }
      out = value;
      return true;
    }
  }
  return Fail(start, fmt::format("length of {} is longer than five bytes", what));
}

bool ByteReader::String(std::string_view& out, const char* what) {
  size_t start = offset_;
  size_t length = 0;
  if (!Length(length, what)) {
    return false;
  }
  if (length > remaining()) {
    return Fail(start, fmt::format("stream ends inside {} ({} bytes long, {} left)", what, length,
                                   remaining()));
  }
  // No copy is made, so the view is usable only while the input bytes live.
  out = std::string_view(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
  if (!IsUtf8(out)) {
    return Fail(start, fmt::format("{} is not valid UTF-8", what));
  }
  offset_ += length;
  return true;
}

bool ByteReader::ExpectString(std::string_view expected, const char* what) {
  size_t start = offset_;
  size_t length = 0;
  if (!Length(length, what)) {
    return false;
  }
  if (length > remaining()) {
    return Fail(start, fmt::format("stream ends inside {} ({} bytes long, {} left)", what, length,
                                   remaining()));
  }
  std::string_view found(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
  // Bytes equal to the expected text are valid UTF-8 without a check of their own.
  if (found != expected) {
    return Fail(start, fmt::format("{} is '{}', expected '{}'", what, Printable(found), expected));
  }
  offset_ += length;
  return true;
}

}  // namespace engine::nrbf

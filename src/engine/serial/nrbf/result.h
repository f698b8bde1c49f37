#pragma once
// What the codec hands back instead of throwing: a value, or where and why it failed.
#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace engine::nrbf {

struct Error {
  // Byte offset in the stream of the first byte that could not be accepted; kNoOffset for
  // faults that belong to no single byte (a value that does not fit its schema, say).
  static constexpr size_t kNoOffset = static_cast<size_t>(-1);

  size_t offset = kNoOffset;
  std::string reason;

  std::string ToString() const {
    if (offset == kNoOffset) {
      return reason;
    }
    return "at byte " + std::to_string(offset) + ": " + reason;
  }
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}  // NOLINT: implicit like std::expected
  Result(Error error) : state_(std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  const Error& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, Error> state_;
};

}  // namespace engine::nrbf

#pragma once
// The tag a tween is killed by: nothing, a number (an object's instance id, say) or a
// string. A number and a string never match each other.
#include <string>
#include <variant>

namespace engine::tween {

class TweenId {
 public:
  TweenId() = default;
  TweenId(int id) : value_(static_cast<long long>(id)) {}
  TweenId(long long id) : value_(id) {}
  TweenId(std::string id) : value_(std::move(id)) {}
  TweenId(const char* id) : value_(std::string(id)) {}

  bool IsSet() const { return !std::holds_alternative<std::monostate>(value_); }
  friend bool operator==(const TweenId&, const TweenId&) = default;

 private:
  std::variant<std::monostate, long long, std::string> value_;
};

}  // namespace engine::tween

#pragma once
// Outcome of reading tuning content: the records, or a message naming the file, the table and
// the row at fault. Nothing is thrown.
#include <optional>
#include <string>
#include <utility>

template <class T>
struct SettingsResult {
  std::optional<T> value;
  std::string error;  // empty on success

  bool ok() const { return value.has_value(); }

  static SettingsResult Success(T records) { return {std::move(records), {}}; }
  static SettingsResult Failure(std::string message) { return {std::nullopt, std::move(message)}; }
};

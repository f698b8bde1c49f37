#pragma once
// Where an attribution stand-in keeps what it was sent: one JSON object per line in
// <data>/analytics/<file>, {"time": UTC wall clock, "realtime": seconds since start-up,
// "name": event, "values": {text: text}}. Each event is appended with a single write, so a
// crash loses at most the line being written and never damages earlier ones.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

using EventValues = std::map<std::string, std::string>;

class EventLogFile {
 public:
  explicit EventLogFile(std::string fileName) : fileName_(std::move(fileName)) {}

  // In the application's current data folder; empty while it has none.
  std::filesystem::path path() const;
  // False (and logged under `tag`) when there is no data folder or the write failed.
  bool Append(std::string_view tag, std::string_view name, const EventValues& values) const;

 private:
  std::string fileName_;
};

}  // namespace platform

/*
 * Turns a PlayerData into lines of text and back. Writing streams the record's own fields and then
 * calls PrintLocation for each location. Reading pulls the same names in the same order from one
 * Lines cursor, whose failure flag stays set once raised and is checked at the end. The int levels
 * are driven by two tables that both directions share, while the other fields are spelled out
 * twice, so a change to one of those must be made on both sides.
 */
#include "interop/record_text.h"

#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace interop {
namespace {

// Pairs a line's name with a pointer to the member it belongs to, so one loop can print or parse a
// whole group of levels.
struct IntField {
  const char* name;
  int32_t LocationData::*field;
};

// Row order is line order, and Lines::Take compares the names exactly. The map lines come between
// this group and kLegacy.
const IntField kLevelsBeforeMap[] = {
    {"customerFrequencyLevel", &LocationData::customerFrequencyLevel},
    {"queueCapacityLevel", &LocationData::queueCapacityLevel},
    {"lobbyCapacityLevel", &LocationData::lobbyCapacityLevel},
    {"slidingPeriodLevel", &LocationData::slidingPeriodLevel},
    {"ticketLevel", &LocationData::ticketLevel},
    {"slidesLevel", &LocationData::slidesLevel}};

const IntField kLegacy[] = {{"baloonLevel", &LocationData::baloonLevel},
                            {"iceCreamLevel", &LocationData::iceCreamLevel},
                            {"vendingMachineLevel", &LocationData::vendingMachineLevel},
                            {"palmLevel", &LocationData::palmLevel},
                            {"barLevel", &LocationData::barLevel},
                            {"buoyLevel", &LocationData::buoyLevel},
                            {"chairLevel", &LocationData::chairLevel},
                            {"stonesLevel", &LocationData::stonesLevel},
                            {"lighthouseLevel", &LocationData::lighthouseLevel},
                            {"aquaGunLevel", &LocationData::aquaGunLevel},
                            {"lifeGuardLevel", &LocationData::lifeGuardLevel}};

// A stream prints a bool as 1 or 0 by default; Lines::Get<bool> accepts just these two words.
const char* Bool(bool b) {
  return b ? "true" : "false";
}

void PrintLocation(std::ostringstream& out, const LocationData& l) {
  out << "location\nlocationNumber " << l.locationNumber << "\nlocationLevel " << l.locationLevel
      << "\nlocationLevelProgress " << l.locationLevelProgress << "\nsoftCurrency "
      << l.softCurrency << '\n';
  for (const IntField& f : kLevelsBeforeMap) {
    out << f.name << ' ' << l.*f.field << '\n';
  }
  // Null and empty are different records: a null map prints "null", an empty one prints 0 and no
  // entry lines.
  if (!l.ornamentLevels) {
    out << "ornamentLevels null\n";
  } else {
    out << "ornamentLevels " << l.ornamentLevels->size() << '\n';
    for (const auto& [key, value] : *l.ornamentLevels) {
      // The key is written as it is and read back up to the next blank, so keys must hold no
      // whitespace.
      out << "ornament " << key << ' ' << value << '\n';
    }
  }
  for (const IntField& f : kLegacy) {
    out << f.name << ' ' << l.*f.field << '\n';
  }
}

// Reads "name value..." lines in order, failing on the first that is not the one expected.
class Lines {
 public:
  explicit Lines(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      // Dropping blank lines lets text that starts with a newline, as PrintTo writes it, parse as
      // well.
      if (!line.empty()) {
        lines_.push_back(line);
      }
    }
  }
  bool ok() const { return ok_; }
  // Uses up one line even when its name is wrong, and returns it positioned after the name. Past
  // the end it reads an empty line, so the name cannot match and ok_ turns false for good.
  std::istringstream Take(const std::string& name) {
    std::istringstream line(next_ < lines_.size() ? lines_[next_++] : "");
    std::string found;
    line >> found;
    ok_ = ok_ && found == name;
    return line;
  }
  template <class T>
  T Get(const std::string& name) {
    T value{};
    std::istringstream line = Take(name);
    if constexpr (std::is_same_v<T, bool>) {
      std::string word;
      line >> word;
      ok_ = ok_ && (word == "true" || word == "false");
      value = word == "true";
    } else {
      // Text that is no number fails here, and so does one out of range, such as 2147483648 for an
      // int32_t.
      ok_ = ok_ && static_cast<bool>(line >> value);
    }
    return value;
  }
  bool AtEnd() const { return next_ == lines_.size(); }

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
  bool ok_ = true;
};

LocationData ParseLocation(Lines& in) {
  LocationData l;
  in.Take("location");
  l.locationNumber = in.Get<int32_t>("locationNumber");
  l.locationLevel = in.Get<int32_t>("locationLevel");
  l.locationLevelProgress = in.Get<uint64_t>("locationLevelProgress");
  l.softCurrency = in.Get<uint64_t>("softCurrency");
  for (const IntField& f : kLevelsBeforeMap) {
    l.*f.field = in.Get<int32_t>(f.name);
  }
  std::istringstream map = in.Take("ornamentLevels");
  std::string form;
  map >> form;
  if (form != "null") {
    // Created before the entries are read, so that a count of 0 gives an empty map and not a null
    // one.
    l.ornamentLevels.emplace();
    for (int count = std::stoi(form); count > 0; --count) {
      std::istringstream entry = in.Take("ornament");
      std::string key;
      int32_t value = 0;
      entry >> key >> value;
      l.ornamentLevels->emplace(key, value);
    }
  }
  for (const IntField& f : kLegacy) {
    l.*f.field = in.Get<int32_t>(f.name);
  }
  return l;
}

}  // namespace

std::string ToRecordText(const PlayerData& d) {
  std::ostringstream out;
  out << "level " << d.level << "\nlevelProgress " << d.levelProgress << "\nlastDate "
      << d.lastDate.ticks << ' ' << static_cast<int>(d.lastDate.kind) << "\ncurrentLocation "
      << d.currentLocation << "\nlocations " << d.locationProgressList.size() << "\nsfxOn "
      << Bool(d.sfxOn) << "\nvibrationOn " << Bool(d.vibrationOn) << "\nnotificationsOn "
      << Bool(d.notificationsOn) << '\n';
  for (const LocationData& l : d.locationProgressList) {
    PrintLocation(out, l);
  }
  return out.str();
}

std::optional<PlayerData> FromRecordText(const std::string& text) {
  Lines in(text);
  PlayerData d;
  d.level = in.Get<int32_t>("level");
  d.levelProgress = in.Get<uint64_t>("levelProgress");
  std::istringstream date = in.Take("lastDate");
  int kind = 0;
  date >> d.lastDate.ticks >> kind;
  d.lastDate.kind = static_cast<engine::DateTimeKind>(kind);
  d.currentLocation = in.Get<int32_t>("currentLocation");
  auto count = in.Get<int32_t>("locations");
  d.sfxOn = in.Get<bool>("sfxOn");
  d.vibrationOn = in.Get<bool>("vibrationOn");
  d.notificationsOn = in.Get<bool>("notificationsOn");
  // A negative count reads no location, and a mismatch ends the loop early instead of adding
  // locations up to a wrong count.
  for (int32_t i = 0; i < count && in.ok(); ++i) {
    d.locationProgressList.push_back(ParseLocation(in));
  }
  // Leftover lines fail too: "locations 1" followed by two locations leaves the second one unread.
  if (!in.ok() || !in.AtEnd()) {
    return std::nullopt;
  }
  return d;
}

}  // namespace interop

// Outside interop because googletest looks PrintTo up in the namespace of PlayerData.
void PrintTo(const PlayerData& data, std::ostream* out) {
  *out << '\n' << interop::ToRecordText(data);
}

/*
 * Turns JSON text into settings records in two stages: the text becomes a document tree, then
 * small reader functions copy named fields from the tree into a record. The row readers are handed
 * to Rows, which is how tables and tables within rows are filled, while Parse supplies the steps
 * both public methods share. One error string links the stages: it must still be empty at the end
 * for the record to be returned.
 */
#include "park/core/settings_parser.h"

#include <exception>

#include "park/core/json_field_reader.h"

namespace {

using Json = nlohmann::json;

void ReadLevel(JsonFieldReader& r, LevelParameters& row) {
  r.Int32("level", row.level);
  r.UInt64("upgradeProfit", row.upgradeProfit);
  r.UInt64("pointsToLevelUp", row.pointsToLevelUp);
}

void ReadLocation(JsonFieldReader& r, LocationParameters& row) {
  r.Int32("number", row.number);
  r.Int32("unlocksAtLevel", row.unlocksAtLevel);
}

void ReadSpeed(JsonFieldReader& r, SpeedParameters& row) {
  r.Int32("level", row.level);
  r.UInt64("nextLevelPrice", row.nextLevelPrice);
  r.Float("speedFactor", row.speedFactor);
}

void ReadTicket(JsonFieldReader& r, TicketParameters& row) {
  r.Int32("level", row.level);
  r.UInt64("nextLevelPrice", row.nextLevelPrice);
  r.Int32("ticketIncome", row.ticketIncome);
}

void ReadSlides(JsonFieldReader& r, SlidesParameters& row) {
  r.Int32("level", row.level);
  r.UInt64("nextLevelPrice", row.nextLevelPrice);
  r.Int32("slidePackLevel", row.slidePackLevel);
  r.Int32Triple("customersPerSlide", row.customersPerSlide);
}

void ReadOrnamentLevel(JsonFieldReader& r, OrnamentLevelParameters& row) {
  r.Int32("level", row.level);
  r.UInt64("nextLevelPrice", row.nextLevelPrice);
  r.Int32("unlocksAtLevel", row.unlocksAtLevel);
  r.String("description", row.description);
}

// An ornament carries its own level table, so this row reader passes another row reader on to
// Rows.
void ReadOrnament(JsonFieldReader& r, Ornament& row) {
  r.String("ornamentDisplayName", row.ornamentDisplayName);
  r.String("ornamentName", row.ornamentName);
  r.String("activeSprite", row.activeSprite);
  r.String("inActiveSprite", row.inActiveSprite);
  r.Rows("levels", row.levels, ReadOrnamentLevel);
}

// These fields sit directly in the location file's top-level object, not in a nested one: the
// caller passes the same reader it uses for the other fields.
void ReadCastle(JsonFieldReader& r, LocationSettings& s) {
  r.Int32("queueInitialCapacity", s.queueInitialCapacity);
  r.Int32("queueCapacityIncrement", s.queueCapacityIncrement);
  r.Int32("queueMaxLevel", s.queueMaxLevel);
  r.Int32("queueInitialPrice", s.queueInitialPrice);
  r.Int32("queuePriceIncrement", s.queuePriceIncrement);
  r.Int32("lobbyInitialCapacity", s.lobbyInitialCapacity);
  r.Int32("lobbyCapacityIncrement", s.lobbyCapacityIncrement);
  r.Int32("lobbyMaxLevel", s.lobbyMaxLevel);
  r.Int32("lobbyInitialPrice", s.lobbyInitialPrice);
  r.Int32("lobbyPriceIncrement", s.lobbyPriceIncrement);
  r.Float("customerFrequencyInitial", s.customerFrequencyInitial);
  r.Float("customerFrequencyDecrement", s.customerFrequencyDecrement);
  r.Int32("customerFrequencyMaxLevel", s.customerFrequencyMaxLevel);
  r.Int32("frequencyInitialPrice", s.frequencyInitialPrice);
  r.Int32("frequencyPriceIncrement", s.frequencyPriceIncrement);
}

// Parses `text` into `document`; on a syntax error returns the message with its byte offset.
std::string ParseDocument(std::string_view text, const std::string& fileName, Json& document) {
  // Exceptions from the JSON library stop here and become messages, because callers expect a
  // result and not a throw. The parse_error handler has to come first: that type derives from
  // std::exception, so the general handler would otherwise take it and the byte offset would be
  // lost.
  try {
    document = Json::parse(text.begin(), text.end());
    return {};
  } catch (const Json::parse_error& e) {
    return fileName + ": not valid JSON near byte " + std::to_string(e.byte);
  } catch (const std::exception& e) {
    // Covers whatever else can be thrown while parsing, such as a failed allocation.
    return fileName + ": could not be read (" + e.what() + ")";
  }
}

// Runs `readAll` over the file's top-level object and packs the outcome.
template <class Record, class ReadAll>
SettingsResult<Record> Parse(std::string_view text, const std::string& fileName, ReadAll readAll) {
  // The tree is local to the call; what the caller gets back is the record alone, or a message.
  Json document;
  std::string error = ParseDocument(text, fileName, document);
  if (!error.empty()) {
    return SettingsResult<Record>::Failure(std::move(error));
  }
  Record record;
  // A second guard is needed because ParseDocument's own handlers cover just the parsing, while
  // reading the fields can throw as well.
  try {
    JsonFieldReader reader(document, fileName, "", error);
    readAll(reader, record);
    // Comes after readAll, when every field the record knows has been asked for; calling it
    // earlier would be too soon to tell which fields are unknown.
    reader.RejectUnknownFields();
  } catch (const std::exception& e) {
    error = fileName + ": could not be read (" + e.what() + ")";
  }
  // The string was empty when reading began, so text here was put there by the reader or by the
  // handler above. The partly filled record is dropped.
  if (!error.empty()) {
    return SettingsResult<Record>::Failure(std::move(error));
  }
  return SettingsResult<Record>::Success(std::move(record));
}

}  // namespace

SettingsResult<GlobalSettings> SettingsParser::ParseGlobalSettings(std::string_view text,
                                                                   const std::string& fileName) {
  // Both tables are read in file order with no sorting and no test for duplicates; those rules
  // belong to the validator.
  return Parse<GlobalSettings>(text, fileName, [](JsonFieldReader& r, GlobalSettings& g) {
    r.Rows("levels", g.levels, ReadLevel);
    r.Rows("locations", g.locations, ReadLocation);
  });
}

SettingsResult<LocationSettings> SettingsParser::ParseLocationSettings(
    std::string_view text, const std::string& fileName) {
  // The multiplier is stored as it stands. Prices and incomes in the tables below stay
  // unmultiplied in the record, and the validator applies the multiplier when it tests their
  // limits.
  return Parse<LocationSettings>(text, fileName, [](JsonFieldReader& r, LocationSettings& s) {
    r.Int32("locationNumber", s.locationNumber);
    r.Int32("multiplier", s.multiplier);
    ReadCastle(r, s);
    r.Rows("speedLevels", s.speedLevels, ReadSpeed);
    r.Rows("ticketLevels", s.ticketLevels, ReadTicket);
    r.Rows("slidesLevels", s.slidesLevels, ReadSlides);
    r.Rows("ornaments", s.ornaments, ReadOrnament);
  });
}

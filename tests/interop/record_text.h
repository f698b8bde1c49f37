#pragma once
// The line format the Mono peer reads and prints (tests/interop/peer/Peer.cs): one
// "name value" line per field in save order, each location after "location", each map as
// "ornamentLevels null|COUNT" and COUNT "ornament KEY VALUE" lines.
#include <optional>
#include <ostream>
#include <string>

#include "park/core/player_data.h"

namespace interop {

std::string ToRecordText(const PlayerData& data);
// nullopt when the text is not in the format.
std::optional<PlayerData> FromRecordText(const std::string& text);

}  // namespace interop

// Lets test failures show a record as its text.
void PrintTo(const PlayerData& data, std::ostream* out);

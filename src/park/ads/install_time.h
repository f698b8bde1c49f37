#pragma once
// "inst_time", the moment the game first started on this device, kept as ISO 8601 local
// time ("2026-12-24T15:53:18"): one fixed form that reads back the same whatever the
// device's regional settings, unlike a culture's own date text.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace install_time {

std::string Format(const engine::DateTime& local);
// Exactly "YYYY-MM-DDTHH:MM:SS" naming a real calendar instant; anything else is nothing.
std::optional<engine::DateTime> Parse(std::string_view text);

}  // namespace install_time

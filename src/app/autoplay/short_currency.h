#pragma once
// Reads back the coin amounts the game prints in its short currency format ("950",
// "1,250", "1.01 K", "12.5 M", "3 aa"): what a player reads off a price label.
#include <optional>
#include <string_view>

namespace app::autoplay {

// The amount, or nothing when the text is not an amount ("MAX", "").
std::optional<double> ParseShortCurrency(std::string_view text);

}  // namespace app::autoplay

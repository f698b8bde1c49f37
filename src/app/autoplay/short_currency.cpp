/*
 * Splits a price label into its number and its suffix, then multiplies the number by the power of
 * a thousand the suffix stands for. An unknown suffix makes the whole text no amount.
 */
#include "app/autoplay/short_currency.h"

#include <cctype>
#include <cmath>
#include <string>

namespace app::autoplay {
namespace {

// K, M, B, T, then aa, ab, …, az, ba, …: each a thousand times the one before.
std::optional<int> SuffixPower(std::string_view suffix) {
  static constexpr std::string_view kNamed[] = {"", "K", "M", "B", "T"};
  for (int i = 0; i < 5; ++i) {
    if (suffix == kNamed[i]) {
      return i;
    }
  }
  if (suffix.size() == 2 && std::islower(static_cast<unsigned char>(suffix[0])) &&
      std::islower(static_cast<unsigned char>(suffix[1]))) {
    // T is power 4, so "aa" is 5, "az" is 5 + 25 = 30 and "ba" is 5 + 26 = 31.
    return 5 + (suffix[0] - 'a') * 26 + (suffix[1] - 'a');
  }
  return std::nullopt;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return text;
}

}  // namespace

std::optional<double> ParseShortCurrency(std::string_view text) {
  text = Trim(text);
  std::string digits;
  size_t i = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
      digits += c;
    } else if (c != ',') {
      // Commas are dropped, and the first other character starts the suffix.
      break;
    }
  }
  if (digits.empty() || digits == ".") {
    return std::nullopt;
  }
  // Trimmed again because "1.01 K" leaves " K" here; no suffix at all is power 0.
  const std::optional<int> power = SuffixPower(Trim(text.substr(i)));
  if (!power) {
    return std::nullopt;
  }
  // "12.5 M" gives 12.5 × 1000² = 12,500,000.
  return std::stod(digits) * std::pow(1000.0, *power);
}

}  // namespace app::autoplay

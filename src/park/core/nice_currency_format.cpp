#include "park/core/nice_currency_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Letter series of the table, highest first: each series runs from its last letter back to
// 'a', three powers of ten per letter. The "e" series stops at "eq" and "d" at "dt".
struct Series {
  char first;
  char lastLetter;
  int32_t topPower;
};
constexpr Series kSeries[] = {
    {'e', 'q', 357}, {'d', 't', 306}, {'c', 'z', 246}, {'b', 'z', 168}, {'a', 'z', 90}};

std::vector<SuffixPair> BuildTable() {
  std::vector<SuffixPair> table;
  for (const Series& series : kSeries) {
    int32_t power = series.topPower;
    for (char letter = series.lastLetter; letter >= 'a'; --letter, power -= 3) {
      table.push_back({power, std::string{series.first, letter}});
    }
  }
  table.push_back({12, "T"});
  table.push_back({9, "B"});
  table.push_back({6, "M"});
  table.push_back({3, "K"});
  table.push_back({0, ""});
  return table;
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

std::string GroupThousands(const std::string& digits) {
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) {
      out += ',';
    }
    out += digits[i];
  }
  return out;
}

// A non-negative finite `value` with two decimals and digit grouping, rounded the way the
// platform number format does it: to 15 significant digits first, then half away from zero.
std::string FormatGrouped2(double value) {
  // "d.dddddddddddddde±x": the 15 significant digits and the decimal exponent.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.14e", value);
  std::string significant{buffer[0]};
  significant.append(buffer + 2, 14);
  const int exponent = std::atoi(buffer + 17);

  // Digits of value * 100 before the point, then the first digit after it decides rounding.
  const int wholeCount = exponent + 3;
  std::string hundredths(static_cast<size_t>(std::max(wholeCount, 1)), '0');
  for (int i = 0; i < wholeCount && i < 15; ++i) {
    hundredths[static_cast<size_t>(i)] = significant[static_cast<size_t>(i)];
  }
  const char next =
      wholeCount >= 0 && wholeCount < 15 ? significant[static_cast<size_t>(wholeCount)] : '0';
  if (next >= '5') {
    Increment(hundredths);
  }
  while (hundredths.size() < 3) {
    hundredths.insert(hundredths.begin(), '0');
  }
  while (hundredths.size() > 3 && hundredths.front() == '0') {
    hundredths.erase(hundredths.begin());
  }
  const std::string whole = hundredths.substr(0, hundredths.size() - 2);
  const std::string fraction = hundredths.substr(hundredths.size() - 2);
  return GroupThousands(whole) + "." + fraction;
}

}  // namespace

const std::vector<SuffixPair>& NiceCurrencyFormat::SuffixTable() {
  static const std::vector<SuffixPair> table = BuildTable();
  return table;
}

std::string NiceCurrencyFormat::GetValue(uint64_t valueToConvert, int32_t /*round*/) {
  // A park pays the same ticket price ride after ride, and every coin shows it: the label of
  // the last amount asked for is kept, so a run of equal amounts is worked out once.
  thread_local std::optional<uint64_t> keptValue;
  thread_local std::string keptLabel;
  if (keptValue != valueToConvert) {
    keptLabel = Label(valueToConvert);
    keptValue = valueToConvert;
  }
  return keptLabel;
}

std::string NiceCurrencyFormat::Label(uint64_t valueToConvert) {
  const double magnitude = std::log10(static_cast<double>(valueToConvert));
  for (const SuffixPair& pair : SuffixTable()) {
    if (pair.DecimalValue > magnitude) {
      continue;
    }
    if (valueToConvert <= 1000) {
      return std::to_string(valueToConvert);
    }
    const double scaled = static_cast<double>(valueToConvert) /
                          std::pow(10.0, static_cast<double>(pair.DecimalValue));
    return FormatGrouped2(scaled) + " " + pair.SuffixName;
  }
  return "0";
}

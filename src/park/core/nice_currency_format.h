#pragma once
// Short coin labels: amounts up to 1000 as plain integers, larger ones as two decimals and a
// suffix (1500 -> "1.50 K", 10^15 -> "1.00 aa"). Formatting is fixed to a comma as the group
// separator and a point as the decimal separator, whatever the machine's locale.
#include <cstdint>
#include <string>
#include <vector>

#include "park/core/suffix_pair.h"

class NiceCurrencyFormat {
 public:
  // `round` is accepted for the callers' sake and has no effect.
  static std::string GetValue(uint64_t valueToConvert, int32_t round = 2);

  // The 120 suffixes from 10^357 down to 10^0, in descending order; built once on first use.
  static const std::vector<SuffixPair>& SuffixTable();

 private:
  static std::string Label(uint64_t valueToConvert);
};

#pragma once
// One entry of the short currency format's suffix table: 10^DecimalValue is written SuffixName.
#include <cstdint>
#include <string>

struct SuffixPair {
  int32_t DecimalValue = 0;
  std::string SuffixName;
};

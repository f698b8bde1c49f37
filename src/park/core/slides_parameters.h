#pragma once
// One level of the slides track: which slide pack is shown and how many ride each slide.
#include <array>
#include <cstdint>

struct SlidesParameters {
  int32_t level = 0;
  uint64_t nextLevelPrice = 0;  // before the location multiplier
  int32_t slidePackLevel = 0;   // index of the slide pack shown at this level
  // Riders per wave for slide 0, 1 and 2 of the pack; 0 leaves that slide out.
  std::array<int32_t, 3> customersPerSlide{};
};

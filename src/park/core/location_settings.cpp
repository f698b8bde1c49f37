/*
 * Exchanges two neighbouring ornaments in place, so calling it twice restores the order.
 */
#include "park/core/location_settings.h"

#include <utility>

void LocationSettings::Replace() {
  if (ornaments.size() < 7) {
    return;
  }
  std::swap(ornaments[5], ornaments[6]);
}

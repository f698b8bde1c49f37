#pragma once
// Small formatting helpers of the park.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/sequence.h"
#include "engine/ui/text.h"

class Utilities {
 public:
  // A duration in seconds as a clock string. `format` names one of thirteen layouts ("#00:00"
  // prints 75 s as "01:15"); any other name, or a time that is not a finite number, gives
  // "error".
  static std::string FloatToTime(float toConvert, const std::string& format);

  // Counts a coin label up from oldValue towards newValue, one step per frame for
  // `lerpValue` seconds of elapsed time used directly as the interpolation factor, then
  // shows newValue and runs `callback`. Only for increases. The sequence ends quietly when
  // the label is destroyed.
  static engine::tween::Sequence LerpTextCoins(engine::ui::Text* label, uint64_t oldValue,
                                               uint64_t newValue, float lerpValue,
                                               std::function<void()> callback = {});
};

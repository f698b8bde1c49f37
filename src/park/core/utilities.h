#pragma once
// Small formatting helpers of the park.
#include <string>

class Utilities {
 public:
  // A duration in seconds as a clock string. `format` names one of thirteen layouts ("#00:00"
  // prints 75 s as "01:15"); any other name, or a time that is not a finite number, gives
  // "error".
  static std::string FloatToTime(float toConvert, const std::string& format);
};

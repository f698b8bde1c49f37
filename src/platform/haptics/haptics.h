#pragma once
// Stand-in for the phone's haptics library: preset patterns, played by name. There is no
// motor on a desktop, so each pattern is recorded (tests and the autoplay bot read the
// record) and logged; a device that can rumble, a game controller say, can be attached.
#include <functional>
#include <vector>

namespace platform {

enum class HapticPattern { MediumImpact, Success };

const char* HapticPatternName(HapticPattern pattern);

struct HapticPlay {
  HapticPattern pattern;
  bool fallbackToVibrate;  // a plain vibration where the pattern is not supported

  friend bool operator==(const HapticPlay&, const HapticPlay&) = default;
};

class Haptics {
 public:
  using Device = std::function<void(HapticPattern)>;

  static void PlayPreset(HapticPattern pattern, bool fallbackToVibrate);

  // Every pattern played since the last Reset, oldest first.
  static const std::vector<HapticPlay>& played();
  // Where patterns are felt; empty for none.
  static void SetDevice(Device device);
  // Forgets the record and the device.
  static void Reset();
};

}  // namespace platform

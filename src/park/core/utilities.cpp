#include "park/core/utilities.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "park/core/nice_currency_format.h"

namespace {

// One clock layout. With minutes it reads "<m>:<ss>[.<f>]", without them "<s>:<f>" (the
// seconds-only layouts use a colon even though their names show a point).
struct TimeLayout {
  std::string_view name;
  int minuteDigits;  // 0 when the layout has no minutes
  int secondDigits;
  int fractionDigits;  // 0 when the layout has no fraction
  float scale;         // fraction steps per second
};

constexpr std::array<TimeLayout, 13> kLayouts = {{
    {"#00:00", 2, 2, 0, 1.0f},
    {"#0:00", 1, 2, 0, 1.0f},
    {"0:00.0", 1, 2, 1, 10.0f},
    {"0:00.00", 1, 2, 2, 100.0f},
    {"0:00.000", 1, 2, 3, 1000.0f},
    {"#0:00.0", 1, 2, 1, 10.0f},
    {"#0:00.00", 1, 2, 2, 100.0f},
    {"#0:00.000", 1, 2, 3, 1000.0f},
    {"#0.0", 0, 1, 1, 10.0f},
    {"00.0", 0, 2, 1, 10.0f},
    {"00.00", 0, 2, 2, 100.0f},
    {"00.000", 0, 2, 3, 1000.0f},
    {"#00.000", 0, 2, 3, 1000.0f},
}};

// A whole number with at least `digits` digits, zero-padded, minus sign in front.
std::string Pad(float wholeNumber, int digits) {
  const bool negative = wholeNumber < 0.0f;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(std::fabs(wholeNumber)));
  std::string text = buffer;
  if (static_cast<int>(text.size()) < digits) {
    text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
  }
  return negative ? "-" + text : text;
}

}  // namespace

std::string Utilities::FloatToTime(float toConvert, const std::string& format) {
  const TimeLayout* layout = nullptr;
  for (const TimeLayout& candidate : kLayouts) {
    if (candidate.name == format) {
      layout = &candidate;
    }
  }
  if (layout == nullptr || !std::isfinite(toConvert)) {
    return "error";
  }
  const float minutes = std::floor(toConvert / 60.0f);
  const float seconds = std::fmod(std::floor(toConvert), 60.0f);
  const float fraction = std::floor(std::fmod(toConvert * layout->scale, layout->scale));

  if (layout->minuteDigits == 0) {
    return Pad(seconds, layout->secondDigits) + ":" + Pad(fraction, layout->fractionDigits);
  }
  std::string text = Pad(minutes, layout->minuteDigits) + ":" + Pad(seconds, layout->secondDigits);
  if (layout->fractionDigits > 0) {
    text += "." + Pad(fraction, layout->fractionDigits);
  }
  return text;
}

engine::tween::Sequence Utilities::LerpTextCoins(engine::ui::Text* label, uint64_t oldValue,
                                                 uint64_t newValue, float lerpValue,
                                                 std::function<void()> callback) {
  const float dt = engine::Time::deltaTime;
  engine::Ref<engine::ui::Text> target(label);
  auto show = [target](uint64_t value) {
    if (engine::ui::Text* text = target.get()) {
      text->SetText(NiceCurrencyFormat::GetValue(value));
    }
  };
  engine::tween::Sequence sequence = engine::tween::NewSequence();
  sequence.SetTarget(label);
  // A zero frame time (the first frame, or a paused game) would never reach lerpValue.
  if (dt > 0.0f) {
    const float difference = static_cast<float>(newValue - oldValue);
    for (float elapsed = 0.0f; elapsed < lerpValue;) {
      elapsed += dt;
      float value = elapsed * difference + static_cast<float>(oldValue);
      uint64_t shown = value >= 18446744073709551615.0f ? UINT64_MAX : static_cast<uint64_t>(value);
      sequence.AppendInterval(dt).AppendCallback([show, shown] { show(shown); });
    }
  }
  sequence.AppendInterval(dt).AppendCallback([show, newValue, callback] {
    show(newValue);
    if (callback) {
      callback();
    }
  });
  return sequence;
}

/*
 * Builds the settings of the simulated ad services by layering three sources: the struct's initial
 * values, a JSON section, then environment variables. Load gathers the real sources and hands them
 * to Read, which applies the section first and the environment second, so the later layer wins.
 * Values are checked before they are written, and a refused one leaves what the earlier layer put
 * there. A seed is drawn from the engine's random state only when neither source mentions one.
 */
#include "platform/ads/ad_settings.h"

#include <charconv>
#include <cstdlib>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"

namespace platform {
namespace {

using Env = std::function<std::optional<std::string>(const char*)>;

// The whole text has to be one number. from_chars stops at the first character it cannot use, so
// "0.5x" leaves ptr short of end and is refused, as is an empty text.
std::optional<float> ParseNumber(const std::string& text) {
  float value = 0.0f;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) {
    return std::nullopt;
  }
  return value;
}

// Both ends of the range count, so 0 and 1 pass, while 1.2 or the JSON string "0.5" gives nothing.
std::optional<float> ReadRate(const nlohmann::json& value) {
  if (!value.is_number()) {
    return std::nullopt;
  }
  float rate = value.get<float>();
  if (rate < 0.0f || rate > 1.0f) {
    return std::nullopt;
  }
  return rate;
}

// An empty rate leaves target as it was, which for an environment variable may be the section's
// value rather than the built-in one.
void SetRate(float& target, std::optional<float> rate, std::string_view what) {
  if (rate) {
    target = *rate;
  } else {
    engine::Log::Warning(AdSettings::kTag, "{}: not a rate from 0 to 1; the default is kept", what);
  }
}

// Formats absent from the table keep their rate without a warning, and keys that name no format
// are ignored.
void ReadFillTable(const nlohmann::json& table, const char* service,
                   std::array<float, kAdFormatCount>& fill) {
  if (!table.is_object()) {
    return;
  }
  for (AdFormat format : kAllAdFormats) {
    auto it = table.find(AdFormatName(format));
    if (it != table.end()) {
      SetRate(fill[static_cast<size_t>(format)], ReadRate(*it),
              fmt::format("fill.{}.{}", service, AdFormatName(format)));
    }
  }
}

// Writes both bounds or neither: low 3 with high 1 is refused, and 2 with 2 is accepted as a fixed
// latency.
bool SetLatency(AdSettings& settings, float low, float high) {
  if (low < 0.0f || high < low) {
    return false;
  }
  settings.latencyMin = low;
  settings.latencyMax = high;
  return true;
}

// "1-3" or "2".
bool ParseLatency(const std::string& text, AdSettings& settings) {
  // "1-3" splits into 1 and 3; "2" has no dash, so the one number serves as both bounds. "-1"
  // splits at its sign, leaving an empty low part, and is refused.
  const size_t dash = text.find('-');
  std::optional<float> low = ParseNumber(text.substr(0, dash));
  std::optional<float> high = dash == std::string::npos ? low : ParseNumber(text.substr(dash + 1));
  return low && high && SetLatency(settings, *low, *high);
}

void ReadSection(const nlohmann::json& section, AdSettings& settings) {
  if (auto fill = section.find("fill"); fill != section.end() && fill->is_object()) {
    // A missing service yields a null value, which ReadFillTable skips because it is not an
    // object.
    ReadFillTable(fill->value("mediation", nlohmann::json()), "mediation", settings.mediationFill);
    ReadFillTable(fill->value("mobile_ads", nlohmann::json()), "mobile_ads",
                  settings.mobileAdsFill);
  }
  if (auto latency = section.find("latency"); latency != section.end()) {
    // The order of the tests matters: the size is known before the elements are indexed, and
    // SetLatency comes last so that it writes only once both are numbers.
    bool read = latency->is_array() && latency->size() == 2 && (*latency)[0].is_number() &&
                (*latency)[1].is_number() &&
                SetLatency(settings, (*latency)[0].get<float>(), (*latency)[1].get<float>());
    if (!read) {
      engine::Log::Warning(AdSettings::kTag, "latency: not [low, high] seconds; default kept");
    }
  }
  if (auto rate = section.find("display_failure_rate"); rate != section.end()) {
    SetRate(settings.displayFailureRate, ReadRate(*rate), "display_failure_rate");
  }
  if (auto seed = section.find("seed"); seed != section.end()) {
    // In JSON 7 passes, while -7 and 7.0 are not unsigned integers and are refused.
    if (seed->is_number_unsigned()) {
      settings.seed = seed->get<uint32_t>();
    } else {
      engine::Log::Warning(AdSettings::kTag, "seed: not a whole number; default kept");
    }
  }
  if (auto atOnce = section.find("reward_at_once");
      atOnce != section.end() && atOnce->is_boolean()) {
    settings.rewardAtOnce = atOnce->get<bool>();
  }
  if (auto consent = section.find("consent"); consent != section.end() && consent->is_string()) {
    if (auto answer = ParseConsentAnswer(consent->get<std::string>())) {
      settings.consent = *answer;
    } else {
      engine::Log::Warning(AdSettings::kTag, "consent: not granted, denied or ask; asking");
    }
  }
}

// Runs after ReadSection, so a variable that parses replaces the section's value and one that does
// not leaves it in place.
void ReadEnvironment(const Env& env, AdSettings& settings) {
  if (auto fill = env("SPLASHFALL_ADS_FILL")) {
    std::optional<float> rate = ParseNumber(*fill);
    if (rate && *rate >= 0.0f && *rate <= 1.0f) {
      // One rate overwrites the whole of both tables, including rates the section gave for single
      // formats.
      settings.mediationFill.fill(*rate);
      settings.mobileAdsFill.fill(*rate);
    } else {
      engine::Log::Warning(AdSettings::kTag, "SPLASHFALL_ADS_FILL: not a rate; ignored");
    }
  }
  if (auto latency = env("SPLASHFALL_ADS_LATENCY"); latency && !ParseLatency(*latency, settings)) {
    engine::Log::Warning(AdSettings::kTag, "SPLASHFALL_ADS_LATENCY: not seconds; ignored");
  }
  if (auto rate = env("SPLASHFALL_ADS_DISPLAY_FAILURE_RATE")) {
    std::optional<float> value = ParseNumber(*rate);
    // ReadRate takes JSON only, so the range is tested here; a number outside it becomes empty and
    // SetRate logs it.
    SetRate(settings.displayFailureRate,
            value && *value >= 0.0f && *value <= 1.0f ? value : std::nullopt,
            "SPLASHFALL_ADS_DISPLAY_FAILURE_RATE");
  }
  if (auto seed = env("SPLASHFALL_ADS_SEED")) {
    uint32_t value = 0;
    const char* end = seed->data() + seed->size();
    auto [ptr, ec] = std::from_chars(seed->data(), end, value);
    if (ec == std::errc() && ptr == end) {
      settings.seed = value;
    } else {
      engine::Log::Warning(AdSettings::kTag, "SPLASHFALL_ADS_SEED: not a whole number; ignored");
    }
  }
  if (auto atOnce = env("SPLASHFALL_ADS_REWARD_AT_ONCE")) {
    // Only the exact text "1" turns the switch on; other text turns it off, even when the section
    // had set it to true.
    settings.rewardAtOnce = *atOnce == "1";
  }
  if (auto consent = env("SPLASHFALL_ADS_CONSENT")) {
    if (auto answer = ParseConsentAnswer(*consent)) {
      settings.consent = *answer;
    } else {
      engine::Log::Warning(AdSettings::kTag, "SPLASHFALL_ADS_CONSENT: not granted, denied or ask");
    }
  }
}

}  // namespace

float AdSettings::Fill(AdService service, AdFormat format) const {
  const auto& table = service == AdService::Mediation ? mediationFill : mobileAdsFill;
  return table[static_cast<size_t>(format)];
}

AdSettings AdSettings::Read(const nlohmann::json& section, const Env& env) {
  AdSettings settings;
  if (section.is_object()) {
    ReadSection(section, settings);
  }
  ReadEnvironment(env, settings);
  return settings;
}

AdSettings AdSettings::Load() {
  const nlohmann::json section = engine::Settings::Section("ads");
  // Presence is looked up in the sources because the finished settings cannot tell a configured
  // seed of 0 from the initial 0.
  const bool seeded = section.contains("seed") || std::getenv("SPLASHFALL_ADS_SEED") != nullptr;
  AdSettings settings = Read(section, [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so it neither overrides the section nor logs a
    // warning.
    if (value == nullptr || *value == '\0') {
      return std::nullopt;
    }
    return std::string(value);
  });
  if (!seeded) {
    settings.seed =
        static_cast<uint32_t>(engine::Random::Range(0, std::numeric_limits<int>::max()));
  }
  return settings;
}

}  // namespace platform

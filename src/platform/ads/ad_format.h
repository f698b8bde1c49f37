#pragma once
// The ad formats the two ad services serve, and the life of one loaded ad.
#include <array>
#include <cstddef>
#include <string_view>

namespace platform {

enum class AdFormat { Rewarded, Interstitial, Banner, MRec, AppOpen };
inline constexpr size_t kAdFormatCount = 5;

// not loaded → loading → ready → showing → closed; a failed load goes back to not loaded,
// and a closed ad stays closed until it is loaded again.
enum class AdState { NotLoaded, Loading, Ready, Showing, Closed };

// The format's name in settings and logs: "rewarded", "interstitial", "banner", "mrec",
// "app_open".
std::string_view AdFormatName(AdFormat format);

inline constexpr std::array<AdFormat, kAdFormatCount> kAllAdFormats = {
    AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner, AdFormat::MRec,
    AdFormat::AppOpen};

}  // namespace platform

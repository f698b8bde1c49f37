/*
 * Maps each ad format to its fixed name; a value outside the enum gives "unknown". The views point
 * at string literals, so they stay valid.
 */
#include "platform/ads/ad_format.h"

namespace platform {

std::string_view AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded:
      return "rewarded";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Banner:
      return "banner";
    case AdFormat::MRec:
      return "mrec";
    case AdFormat::AppOpen:
      return "app_open";
  }
  return "unknown";
}

}  // namespace platform

/*
 * Converts consent answers to and from text. The two are not exact inverses: Unknown is written as
 * "unknown" but read from "ask", so parsing "unknown" gives nothing.
 */
#include "platform/ads/consent_answer.h"

namespace platform {

std::string_view ConsentAnswerName(ConsentAnswer answer) {
  switch (answer) {
    case ConsentAnswer::Granted:
      return "granted";
    case ConsentAnswer::Denied:
      return "denied";
    case ConsentAnswer::Unknown:
      break;
  }
  return "unknown";
}

std::optional<ConsentAnswer> ParseConsentAnswer(std::string_view text) {
  if (text == "granted") {
    return ConsentAnswer::Granted;
  }
  if (text == "denied") {
    return ConsentAnswer::Denied;
  }
  if (text == "ask") {
    return ConsentAnswer::Unknown;
  }
  return std::nullopt;
}

}  // namespace platform

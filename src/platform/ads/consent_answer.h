#pragma once
// What the player answered on the advertising-consent form, as the consent service stores
// it. `Unknown` until the form has been answered (or the answer given ahead by a setting).
#include <optional>
#include <string_view>

namespace platform {

enum class ConsentAnswer { Unknown, Granted, Denied };

// "granted", "denied"; "unknown" for Unknown.
std::string_view ConsentAnswerName(ConsentAnswer answer);
// "granted" / "denied" / "ask" (Unknown); nothing for any other text.
std::optional<ConsentAnswer> ParseConsentAnswer(std::string_view text);

}  // namespace platform

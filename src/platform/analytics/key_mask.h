#pragma once
// Service keys never reach a log or a file in full: only their last four characters show.
#include <string>
#include <string_view>

namespace platform {

// "****" followed by the last four characters; a key of four characters or fewer is hidden
// entirely.
std::string MaskKey(std::string_view key);

}  // namespace platform

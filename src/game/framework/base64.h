#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorrel::com::pelidor::tolvane {

/// The standard alphabet, with padding.
std::string EncodeBase64(std::string_view bytes);

/// Nothing for text that is not padded standard Base64. Blanks and line breaks are skipped.
std::optional<std::string> DecodeBase64(std::string_view text);

} // namespace vorrel::com::pelidor::tolvane

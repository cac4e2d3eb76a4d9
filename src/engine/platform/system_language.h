#pragma once

#include <string>

namespace vorrel {

/// The player's first preferred language as a lower-case code with an optional region or script, such as "ja",
/// "zh-tw" or "zh-hans". An unset, C or POSIX locale reports "en".
std::string SystemLanguage();

} // namespace vorrel

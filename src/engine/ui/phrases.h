#pragma once

#include <string>
#include <string_view>

namespace vorrel {

/// The interface's words for a key such as "death.retry", from assets/text/. An unknown key throws a FatalError.
const std::string& Phrase(std::string_view key);

} // namespace vorrel

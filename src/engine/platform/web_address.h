#pragma once

#include <string_view>

namespace vorrel {

/// Hands an http or https address to the system's browser, without a shell in between. Any other address, or one
/// with spaces or control characters, is refused with a log line. True when the browser was asked.
bool OpenWebAddress(std::string_view address);

/// The check that OpenWebAddress makes.
bool IsWebAddress(std::string_view address);

} // namespace vorrel

#pragma once

#include <string>
#include <string_view>

namespace vorrel {

/// The MD5 digest of the bytes as 32 lower-case hexadecimal digits. For telling data apart, never for secrets.
std::string Md5Hex(std::string_view bytes);

} // namespace vorrel

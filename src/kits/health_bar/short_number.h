#pragma once

#include <string>

namespace vorrel {

/// The whole part of an amount that is not negative, never rounded up: "12", "1.50 K", "12.34 M", "1.00 aa".
std::string ShortNumber(float amount);

} // namespace vorrel

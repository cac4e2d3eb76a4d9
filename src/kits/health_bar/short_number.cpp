/*
 * Floors an amount, finds the largest power of a thousand that fits in it, and cuts the quotient
 * to two decimals.
 */
#include "kits/health_bar/short_number.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorrel {
namespace {

std::string Suffix(int powerOfThousand)
{
    constexpr std::string_view named = "KMBT";
    const int index = powerOfThousand - 1;
    // Power 4 gives "T", and power 5 has index 4, which gives "aa".
    return index < int(named.size()) ? std::string(1, named[index]) : std::string(2, char('a' + index - named.size()));
}

} // namespace

std::string ShortNumber(float amount)
{
    // The cap turns infinity into the largest float; with infinity the loop below would never end.
    const double whole = std::floor(std::fmin(amount, std::numeric_limits<float>::max()));
    if (whole < 1000.0)
        return std::to_string(int(whole));

    int power = 0;
    double unit = 1.0;
    for (; whole >= unit * 1000.0; ++power)
        unit *= 1000.0;
    // The cast cuts and does not round: 1999 gives 199, shown as "1.99 K".
    const int hundredths = int(whole * 100.0 / unit);
    return fmt::format("{}.{:02} {}", hundredths / 100, hundredths % 100, Suffix(power));
}

} // namespace vorrel

#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace vorrel {

/// Prints each figure beside its budget, plainly enough to be pasted as it stands.
class Report {
public:
    /// Lower is better for every figure.
    void Add(const std::string& what, double value, double budget, const std::string& unit)
    {
        Check(fmt::format("{:<48} {:>9.2f} {:<4} budget {:>8.1f}", what, value, unit, budget), value <= budget, "ok",
              "OVER");
    }

    void Check(const std::string& what, bool isMet, const std::string& met, const std::string& missed)
    {
        Line(fmt::format("{}  {}", what, isMet ? met : missed));
        isWithin = isWithin && isMet;
    }

    void Line(const std::string& text) { std::cout << text << '\n' << std::flush; }

    bool isWithin = true;
};

/// The middle one, or the lower of the middle two; 0 for none.
inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::ranges::sort(values);
    return values[(values.size() - 1) / 2];
}

} // namespace vorrel

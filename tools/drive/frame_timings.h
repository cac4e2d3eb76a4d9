#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

namespace vorrel {

/// How long one kind of work took in each of a run of frames. The figures are in milliseconds, and 0 without frames.
class Durations {
public:
    void Add(double seconds) { milliseconds.push_back(seconds * 1000.0); }

    double Mean() const
    {
        return std::reduce(milliseconds.begin(), milliseconds.end()) / std::max(double(milliseconds.size()), 1.0);
    }

    double Median() const { return Percentile(50); }

    /// The part of the frames that took longer than that many milliseconds, from 0 to 1.
    double ShareOver(double limit) const
    {
        const auto over = std::ranges::count_if(milliseconds, [limit](double taken) { return taken > limit; });
        return double(over) / std::max(double(milliseconds.size()), 1.0);
    }

    int Count() const { return int(milliseconds.size()); }

    double Percentile(int percent) const
    {
        std::vector<double> sorted = milliseconds;
        std::ranges::sort(sorted);
        return sorted.empty() ? 0.0 : sorted[(sorted.size() - 1) * percent / 100];
    }

private:
    std::vector<double> milliseconds;
};

struct FrameTimings {
    Durations simulation; ///< All but drawing.
    Durations solver;     ///< The part of that inside Bullet.
    Durations drawing;
    Durations frame; ///< Whole frames, drawing included, of those that were drawn.
};

} // namespace vorrel

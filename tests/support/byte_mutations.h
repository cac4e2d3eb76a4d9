#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace vorrel {

/// The kinds of damage that a reader meets: a worn disk, a write cut short, another version, a careless or hostile
/// sender. The ones after Repeat look for the shape of JSON in the sample and fall back on plain bytes without it.
enum class Mutation {
    FlipBits,
    Truncate,
    Extend,
    Insert,
    Delete,
    Repeat,
    HugeNumber,
    WrongType,
    DeepNesting,
    InvalidUtf8,
};

constexpr int mutationCount = int(Mutation::InvalidUtf8) + 1;

std::string_view MutationName(Mutation kind);

struct MutatedBytes {
    Mutation kind;
    std::string bytes;
};

/// One seeded mutation of a valid sample; the same seed gives the same bytes. Seeds in turn cycle through the kinds.
/// The result stays below a few megabytes.
MutatedBytes Mutate(std::string_view sample, std::uint64_t seed);

/// The reference reading of a mutated text for checking what a reader made of it: discarded when it is no JSON or
/// nests deeper than any record. Cheap also for deep nesting, which it never builds.
nlohmann::json ParseShallow(std::string_view text);

} // namespace vorrel

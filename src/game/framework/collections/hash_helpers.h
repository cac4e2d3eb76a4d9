#pragma once

#include "game/framework/collections/collection_error.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorrel::com::pelidor::tolvane {

/// The table sizes of the persisted containers: primes that grow by at least a fifth.
class HashHelpers {
public:
    static constexpr int MaxPrimeArrayLength = 2146435069;
    static constexpr std::size_t primeCount = 104;

    /// 3 and 7, then each the smallest prime above 1.2 times the one before, up to 2050765853; last 2146435069.
    static const std::array<int, primeCount>& primes();

    /// The first table value that is `min` or more; `min` itself above them all.
    static int GetPrime(int min);
    static int GetMinPrime() { return primes()[0]; }
    /// The first table value at least twice `oldSize`.
    static int ExpandPrime(int oldSize);
};

/// The key hash of the persisted containers: a fixed function of the key's content, the same in every build and run,
/// since tables are stored with their hashes.
template <class T>
struct StableHash;

template <>
struct StableHash<std::string> {
    std::int32_t operator()(std::string_view key) const
    {
        std::uint32_t hash = 2166136261u;
        for (const char c : key)
            hash = (hash ^ std::uint8_t(c)) * 16777619u;
        return std::int32_t(hash);
    }
};

template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T>
struct StableHash<T> {
    std::int32_t operator()(T key) const
    {
        const auto wide = std::uint64_t(key);
        return std::int32_t(std::uint32_t(wide) ^ std::uint32_t(wide >> 32));
    }
};

/// How keys are compared and hashed.
template <class T>
struct EqualityComparer {
    virtual ~EqualityComparer() = default;
    virtual bool Equals(const T& a, const T& b) const { return a == b; }
    virtual std::int32_t GetHashCode(const T& key) const { return StableHash<T>()(key); }

    static const EqualityComparer& Default()
    {
        static const EqualityComparer comparer;
        return comparer;
    }
};

} // namespace vorrel::com::pelidor::tolvane

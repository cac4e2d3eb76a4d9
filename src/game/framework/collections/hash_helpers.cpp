/*
 * Builds the table of sizes once, on first use, and picks from it the capacity of a new or a
 * growing hash table.
 */
#include "game/framework/collections/hash_helpers.h"

namespace vorrel::com::pelidor::tolvane {
namespace {

bool IsPrime(std::int64_t candidate)
{
    if (candidate < 2)
        return false;
    for (std::int64_t divisor = 2; divisor * divisor <= candidate; ++divisor) {
        if (candidate % divisor == 0)
            return false;
    }
    return true;
}

std::array<int, HashHelpers::primeCount> MakePrimes()
{
    std::array<int, HashHelpers::primeCount> table{3, 7};
    // After 7 the search starts at 7 * 6 / 5 + 1 = 9 and finds 11; then come 17 and 23. The loop
    // stops short of the last place, which takes the fixed maximum.
    for (std::size_t i = 2; i + 1 < table.size(); ++i) {
        // The smallest prime above 1.2 times the one before, in whole numbers: above 6/5 of it.
        std::int64_t candidate = std::int64_t(table[i - 1]) * 6 / 5 + 1;
        while (!IsPrime(candidate))
            ++candidate;
        table[i] = int(candidate);
    }
    table.back() = HashHelpers::MaxPrimeArrayLength;
    return table;
}

} // namespace

const std::array<int, HashHelpers::primeCount>& HashHelpers::primes()
{
    static const std::array<int, primeCount> table = MakePrimes();
    return table;
}

int HashHelpers::GetPrime(int min)
{
    if (min < 0)
        throw CollectionError(CollectionError::Kind::Argument, SR::Arg_HTCapacityOverflow);
    for (const int prime : primes()) {
        if (prime >= min)
            return prime;
    }
    return min;
}

int HashHelpers::ExpandPrime(int oldSize)
{
    const std::int32_t newSize = std::int32_t(std::uint32_t(oldSize) * 2u);
    // Compared as unsigned, since a doubled size can wrap to a negative int: 1500000000 gives the
    // maximum. From the maximum itself the negative value goes on to GetPrime, which throws.
    if (std::uint32_t(newSize) > std::uint32_t(MaxPrimeArrayLength) && oldSize < MaxPrimeArrayLength)
        return MaxPrimeArrayLength;
    return GetPrime(newSize);
}

} // namespace vorrel::com::pelidor::tolvane

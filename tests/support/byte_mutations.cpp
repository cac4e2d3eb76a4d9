/*
 * Damages a sample in one seeded way, and reads damaged text back under a limit on depth. Mutate
 * takes the kind from the seed and gives sample and seed to a Mutator, which edits its own copy of
 * the bytes and hands it over. Its random choices draw from a single source, so adding or dropping
 * a draw changes what a seed yields. The kinds that need the shape of JSON first search for a
 * place and then insert or replace there; a search that finds nothing falls back on a random
 * place.
 */
#include "support/byte_mutations.h"

#include "engine/math/random_source.h"

#include <array>

namespace vorrel {
namespace {

/// Beyond every range that a reader may hold in an int, a float or a double, or just past one.
constexpr std::array hugeNumbers{"2147483648", "-2147483649",
                                 "4294967297", "9223372036854775808",
                                 "1e999",      "-1e999",
                                 "1e-400",     "3.5e38",
                                 "-3.5e38",    "1e30",
                                 "-0",         "0.5",
                                 "-1",         "123456789012345678901234567890"};

constexpr std::array wrongTypes{"null", "true", "\"text\"", "[]", "{}", "[[1],{\"a\":null}]", "{\"Key\":7}", "0", "-1"};

/// Broken sequences, overlong and surrogate forms, lone surrogate escapes and a zero byte.
constexpr std::array<std::string_view, 9> invalidUtf8{"\xFF",         "\xC3\x28",         "\xC0\xAF",
                                                      "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82",
                                                      "\\ud800",      "\\udc00x",         std::string_view("\0", 1)};

// Depths on both sides of deepestRecord: 33 brackets alone stay within 64, while 100 and more pass
// it.
constexpr std::array nestingDepths{33, 100, 5'000, 200'000};

constexpr int deepestRecord = 64;

class Mutator {
public:
    Mutator(std::string_view sample, std::uint64_t seed) : bytes(sample), random(seed * 0x9E3779B97F4A7C15ull + 1) {}

    std::string Apply(Mutation kind)
    {
        switch (kind) {
        case Mutation::FlipBits:
            for (int flips = Count(1, 9); flips > 0 && !bytes.empty(); --flips)
                bytes[Place(false)] ^= char(1 << Count(0, 8));
            break;
        case Mutation::Truncate:
            bytes.resize(Place(true));
            break;
        case Mutation::Extend:
            bytes += RandomBytes(Count(1, 65));
            break;
        case Mutation::Insert:
            bytes.insert(Place(true), RandomBytes(Count(1, 17)));
            break;
        case Mutation::Delete:
            // Empty bytes have no index to draw. A count that runs past the end needs no care, as
            // erase cuts it short.
            if (!bytes.empty()) {
                const std::size_t at = Place(false);
                bytes.erase(at, std::size_t(Count(1, 17)));
            }
            break;
        case Mutation::Repeat:
            Repeat();
            break;
        case Mutation::HugeNumber:
            ReplaceToken(FindNumber(), random.Pick(hugeNumbers));
            break;
        case Mutation::WrongType:
            ReplaceToken(FindValue(), random.Pick(wrongTypes));
            break;
        case Mutation::DeepNesting:
            Nest();
            break;
        case Mutation::InvalidUtf8:
            bytes.insert(FindInString(), random.Pick(invalidUtf8));
            break;
        }
        // A plain return would copy the member. The move leaves the Mutator spent, so each one
        // serves for a single Apply.
        return std::move(bytes);
    }

private:
    // The bounds are used as half open: Count(0, 8) has to give a shift of 0 to 7, and Count(0,
    // 256) a byte.
    int Count(int min, int max) { return random.Range(min, max); }

    /// A byte's index, or with `end` also the place after the last.
    std::size_t Place(bool end) { return std::size_t(Count(0, int(bytes.size()) + (end ? 1 : 0))); }

    std::string RandomBytes(int count)
    {
        std::string made;
        for (int i = 0; i < count; ++i)
            made += char(Count(0, 256));
        return made;
    }

    // Copies up to 39 bytes and puts them in again up to 1,999 times, so it adds less than 78,000
    // bytes. At the very end the slice is empty and nothing changes.
    void Repeat()
    {
        const std::size_t from = Place(true);
        const std::string slice = bytes.substr(from, std::size_t(Count(1, 40)));
        std::string repeated;
        for (int times = Count(2, 2000); times > 0; --times)
            repeated += slice;
        bytes.insert(from, repeated);
    }

    /// Some index from which a random search starts, and the first place from there that passes the test.
    template <class Test>
    std::size_t FindFrom(Test test)
    {
        // The start may equal the size, and the remainder below brings it back to 0. Empty bytes
        // never enter the loop, so nothing is divided by zero.
        const std::size_t start = Place(true);
        for (std::size_t step = 0; step < bytes.size(); ++step) {
            const std::size_t at = (start + step) % bytes.size();
            if (test(at))
                return at;
        }
        return std::string::npos;
    }

    std::size_t FindNumber()
    {
        std::size_t at = FindFrom([&](std::size_t i) { return IsDigit(i) && (i == 0 || !IsNumberByte(i - 1)); });
        while (at != std::string::npos && at > 0 && bytes[at - 1] == '-')
            --at;
        return at;
    }

    /// The first byte of a value after a colon, a bracket or a comma.
    std::size_t FindValue()
    {
        const std::size_t at = FindFrom([&](std::size_t i) { return bytes[i] == ':' || bytes[i] == '['; });
        if (at == std::string::npos)
            return at;
        std::size_t value = at + 1;
        while (value < bytes.size() && (bytes[value] == ' ' || bytes[value] == '\n'))
            ++value;
        // This is the size itself when the colon or bracket ends the text; ReplaceToken then
        // treats it as nothing found.
        return value;
    }

    std::size_t FindInString()
    {
        const std::size_t quote = FindFrom([&](std::size_t i) { return bytes[i] == '"'; });
        return quote == std::string::npos ? Place(true) : quote + 1;
    }

    /// The token that starts there ends at a comma, a closing bracket or brace, or the end; a text ends at its quote.
    void ReplaceToken(std::size_t at, std::string_view with)
    {
        if (at == std::string::npos || at >= bytes.size()) {
            bytes.insert(Place(true), with);
            return;
        }
        std::size_t end = at + 1;
        if (bytes[at] == '"') {
            // A backslash takes the byte after it along, so an escaped quote does not end the
            // text. If the backslash is the last byte, end runs one past the size and the clamp
            // below brings it back.
            while (end < bytes.size() && bytes[end] != '"')
                end += bytes[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, bytes.size());
        } else {
            // A list or an object is cut at its first comma or closer, so with null in its place
            // [1,2] turns into null,2].
            while (end < bytes.size() && std::string_view(",]}\n").find(bytes[end]) == std::string_view::npos)
                ++end;
        }
        bytes.replace(at, end - at, with);
    }

    /// Lists inside lists in place of a value, closed or, at times, left open.
    void Nest()
    {
        const int depth = random.Pick(nestingDepths);
        std::string nested(std::size_t(depth), '[');
        if (random.Chance(0.75f))
            nested += std::string(std::size_t(depth), ']');
        ReplaceToken(FindValue(), nested);
    }

    bool IsDigit(std::size_t i) const { return bytes[i] >= '0' && bytes[i] <= '9'; }
    bool IsNumberByte(std::size_t i) const
    {
        return IsDigit(i) || std::string_view("-+.eE").find(bytes[i]) != std::string_view::npos;
    }

    std::string bytes;
    RandomSource random;
};

} // namespace

// The names are found by the number of the kind, so a new kind needs its name at the same place in
// this list.
std::string_view MutationName(Mutation kind)
{
    constexpr std::array<std::string_view, mutationCount> names{
        "flipped bits", "truncated",     "extended",     "inserted bytes", "deleted bytes",
        "a repeat",     "a huge number", "a wrong type", "deep nesting",   "invalid UTF-8"};
    return names[std::size_t(kind)];
}

MutatedBytes Mutate(std::string_view sample, std::uint64_t seed)
{
    // Seed 23 gives 23 % 10 = 3, which is Insert.
    const auto kind = Mutation(seed % mutationCount);
    return {kind, Mutator(sample, seed).Apply(kind)};
}

nlohmann::json ParseShallow(std::string_view text)
{
    bool isTooDeep = false;
    // A refusal makes the parser drop the value but read on. The flag stays set once the limit is
    // passed, so nothing after that point is stored.
    const auto watchDepth = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        isTooDeep = isTooDeep || depth > deepestRecord;
        return !isTooDeep;
    };
    nlohmann::json parsed = nlohmann::json::parse(text, watchDepth, false);
    // Refused values would leave a tree with holes, so a text that is too deep is discarded whole.
    // The false above makes broken JSON come back discarded too, instead of throwing.
    return isTooDeep ? nlohmann::json(nlohmann::json::value_t::discarded) : parsed;
}

} // namespace vorrel

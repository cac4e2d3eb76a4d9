/*
 * Checks a hash table whose arrays are plain fields that can be stored: bucket heads lead to
 * slots, and slots are chained by index, with -1 as the end. Several tests look at these arrays
 * directly, since their layout decides the order of the keys, the reuse of slots and what a
 * damaged record can do. The rest cover enumeration, the errors thrown, the untyped view and the
 * prime sizes behind the capacity.
 */
#include "game/framework/collections/serializable_dictionary.h"

#include <gtest/gtest.h>

namespace vorrel::com::pelidor::tolvane {
namespace {

std::vector<std::string> KeysInOrder(TestDictionary& dictionary)
{
    // Keys come in slot order, which matches the order of adding until a freed slot is used again.
    return dictionary.Keys().Items();
}

TEST(SerializableDictionary, ANewOneIsAStoredThreeSlotTable)
{
    TestDictionary dictionary;
    EXPECT_EQ(dictionary.Count(), 0);
    EXPECT_EQ(dictionary.buckets, (std::vector<std::int32_t>{-1, -1, -1}));
    EXPECT_EQ(dictionary.entriesNext, (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(dictionary.entriesKey.size(), 3u);
    EXPECT_EQ(dictionary.freeList, -1);
}

TEST(SerializableDictionary, GrowsThroughTheTablePrimesKeepingTheOrder)
{
    TestDictionary dictionary;
    for (const char* key : {"a", "b", "c"})
        dictionary.Add(key, 1);
    EXPECT_EQ(dictionary.Capacity(), 3);
    // The three slots are full, so this key forces growth: twice 3 is 6, and the next table prime
    // is 7.
    dictionary.Add("d", 4);
    EXPECT_EQ(dictionary.Capacity(), 7);
    EXPECT_EQ(KeysInOrder(dictionary), (std::vector<std::string>{"a", "b", "c", "d"}));
    for (int i = 0; i < 40; ++i)
        dictionary.SetItem("k" + std::to_string(i), i);
    // The table now holds 44 entries. Capacity is not the next prime above 44, because it grows in
    // steps from the previous size.
    EXPECT_EQ(dictionary.Capacity(), 89);
    EXPECT_EQ(dictionary.Item("k39"), 39);
}

TEST(SerializableDictionary, ReusesTheSlotFreedLast)
{
    TestDictionary dictionary;
    for (const char* key : {"a", "b", "c"})
        dictionary.Add(key, 0);
    dictionary.Remove("b");
    dictionary.Add("d", 0);
    EXPECT_EQ(KeysInOrder(dictionary), (std::vector<std::string>{"a", "d", "c"}));
    // This counts slots ever taken, including freed ones, so removing "b" and filling its slot
    // again leaves it at 3.
    EXPECT_EQ(dictionary.count, 3);
    EXPECT_EQ(dictionary.freeCount, 0);

    TestDictionary other;
    for (const char* key : {"a", "b", "c"})
        other.Add(key, 0);
    other.Remove("a");
    other.Remove("c");
    // A hash code of -1 marks the slot as free. Slot 0 was freed first and slot 2 last, so the
    // free list runs from 2 to 0; "x" then takes slot 2 and "y" takes slot 0.
    EXPECT_EQ(other.entriesHashCode[2], -1);
    EXPECT_EQ(other.entriesNext[2], 0) << "a freed slot points to the one freed before it";
    EXPECT_EQ(other.entriesKey[2], "");
    other.Add("x", 0);
    EXPECT_EQ(KeysInOrder(other), (std::vector<std::string>{"b", "x"}));
    other.Add("y", 0);
    EXPECT_EQ(KeysInOrder(other), (std::vector<std::string>{"y", "b", "x"}));
}

TEST(SerializableDictionary, ChangesEndEnumerationsButTrimmingDoesNot)
{
    TestDictionary dictionary;
    for (const char* key : {"a", "b", "c", "d", "e", "f"})
        dictionary.Add(key, 0);
    dictionary.Remove("c");
    auto walk = dictionary.GetEnumerator();
    ASSERT_TRUE(walk.MoveNext());
    // Five of the seven slots are in use. Trimming moves the entries together in their order and
    // leaves the version alone, so the running walk may go on.
    dictionary.TrimExcess();
    EXPECT_EQ(dictionary.Capacity(), 5);
    EXPECT_EQ(dictionary.freeCount, 0);
    EXPECT_NO_THROW(walk.MoveNext());
    EXPECT_EQ(KeysInOrder(dictionary), (std::vector<std::string>{"a", "b", "d", "e", "f"}));

    // Replacing a value keeps its slot but counts as a change, which ends the walk started above.
    dictionary.SetItem("a", 9);
    EXPECT_EQ(KeysInOrder(dictionary).front(), "a") << "a replaced value keeps its place";
    try {
        walk.MoveNext();
        FAIL();
    } catch (const CollectionError& error) {
        EXPECT_STREQ(error.what(), "InvalidOperation_EnumFailedVersion");
    }
}

TEST(SerializableDictionary, RefusesWhatItCannotDo)
{
    TestDictionary dictionary;
    dictionary.Add("a", 1);
    const auto message = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const CollectionError& error) {
            return std::string(error.what());
        }
        return std::string("nothing");
    };
    EXPECT_EQ(message([&] { dictionary.Add("a", 2); }), "Argument_AddingDuplicate");
    // The refused Add must not have overwritten the value.
    EXPECT_EQ(dictionary.Item("a"), 1);
    EXPECT_THROW(dictionary.Item("z"), CollectionError);
    EXPECT_EQ(message([] { HashHelpers::GetPrime(-1); }), "Arg_HTCapacityOverflow");
    std::vector<KeyValuePair<std::string, std::int32_t>> tooSmall(1);
    // An index equal to the size is within range but leaves no room for the one entry; an index of
    // 2 is already out of range. The two cases give different errors.
    EXPECT_EQ(message([&] { dictionary.CopyTo(&tooSmall, 1); }), "Arg_ArrayPlusOffTooSmall");
    EXPECT_EQ(message([&] { dictionary.CopyTo(&tooSmall, 2); }), "ArgumentOutOfRange_Index");
    EXPECT_EQ(message([&] { const_cast<TestDictionary::KeyCollection&>(dictionary.Keys()).Clear(); }),
              "NotSupported_KeyCollectionSet");
    auto walk = dictionary.GetEnumerator();
    // Before the first MoveNext the plain accessor returns an empty pair, while the checked one
    // throws.
    EXPECT_EQ(walk.Current().Key, "");
    EXPECT_EQ(message([&] { walk.CheckedCurrent(); }), "InvalidOperation_EnumOpCantHappen");

    const int version = dictionary.Version();
    TestDictionary empty;
    // Clearing a table that was never filled is no change, so its version stays 0; clearing one
    // with an entry raises the version and keeps the capacity.
    empty.Clear();
    EXPECT_EQ(empty.Version(), 0);
    dictionary.Clear();
    EXPECT_EQ(dictionary.Capacity(), 3);
    EXPECT_GT(dictionary.Version(), version);
}

TEST(SerializableDictionary, TrimmedEmptyHasNoSlotsUntilTheNextEntry)
{
    TestDictionary dictionary;
    dictionary.TrimExcess();
    EXPECT_EQ(dictionary.Capacity(), 0);
    // Without buckets there is nothing to reduce a hash code to, so lookup and removal have to
    // answer before they compute an index.
    EXPECT_FALSE(dictionary.ContainsKey("a"));
    EXPECT_FALSE(dictionary.Remove("a"));
    dictionary.Add("a", 1);
    EXPECT_EQ(dictionary.Capacity(), 3);
}

TEST(SerializableDictionary, StoredLinksThatLeaveTheTableOrLoopAreRefused)
{
    TestDictionary dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("b", 2);
    TestDictionary outside = dictionary;
    // Heads in use now point to slot 7 of a table with three slots, while empty ones keep their
    // -1. The lookup must throw instead of reading past the arrays.
    for (std::int32_t& head : outside.buckets)
        head = head >= 0 ? 7 : head;
    EXPECT_THROW(outside.ContainsKey("a"), CollectionError);

    TestDictionary loop = dictionary;
    for (std::int32_t& next : loop.entriesNext)
        next = 0;
    // Whichever bucket the key falls into, the walk enters slot 0, and slot 0 links to itself.
    loop.buckets.assign(3, 0);
    loop.entriesHashCode.assign(3, 5); // No key matches, so the walk would go round for ever.
    EXPECT_THROW(loop.ContainsKey("zz"), CollectionError);
}

TEST(SerializableDictionary, TheUntypedViewChecksTypes)
{
    TestDictionary dictionary;
    dictionary.UntypedAdd(std::string("a"), std::int32_t(1));
    EXPECT_EQ(std::any_cast<std::int32_t>(dictionary.UntypedItem(std::string("a"))), 1);
    // Reading tolerates a key of the wrong type, but writing with one throws, as the checks below
    // show.
    EXPECT_FALSE(dictionary.UntypedItem(7).has_value()) << "a key of another type reads as nothing";
    EXPECT_FALSE(dictionary.UntypedContains(7));
    const auto failure = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const CollectionError& error) {
            // The parameter's name is joined to the message, so the checks also tell a bad key
            // from a bad value.
            return std::string(error.what()) + "/" + error.parameter;
        }
        return std::string("nothing");
    };
    EXPECT_EQ(failure([&] { dictionary.UntypedItem({}); }), "/key");
    EXPECT_EQ(failure([&] { dictionary.SetUntypedItem(std::string("b"), {}); }), "/value");
    EXPECT_EQ(failure([&] { dictionary.SetUntypedItem(3, std::int32_t(1)); }), "Arg_WrongType/key");
    EXPECT_EQ(failure([&] { dictionary.SetUntypedItem(std::string("b"), 1.5); }), "Arg_WrongType/value");
    EXPECT_EQ(&dictionary.SyncRoot(), &dictionary.SyncRoot());
    using DebugView = IDictionaryDebugView<std::string, std::int32_t>;
    EXPECT_EQ(DebugView(&dictionary).Items().size(), 1u);
}

TEST(HashHelpers, HasTheTablePrimes)
{
    EXPECT_EQ(HashHelpers::GetPrime(0), 3);
    EXPECT_EQ(HashHelpers::GetPrime(8), 11);
    // This lies above the last table prime and comes back unchanged, although it is even and so no
    // prime.
    EXPECT_EQ(HashHelpers::GetPrime(2146435070), 2146435070);
    // Twice this number is 4101531706, too large for 32 signed bits, so the result is held at the
    // greatest allowed size.
    EXPECT_EQ(HashHelpers::ExpandPrime(2050765853), 2146435069);
    EXPECT_EQ(HashHelpers::primes()[102], 2050765853);
    EXPECT_EQ(StableHash<std::string>()("deer"), StableHash<std::string>()("deer"));
    // The top bit is set, so as a signed number the hash is negative; the cast keeps the bits the
    // same.
    EXPECT_EQ(StableHash<std::string>()("a"), std::int32_t(0xE40C292Cu)) << "the same in every build";
}

} // namespace
} // namespace vorrel::com::pelidor::tolvane

/*
 * Checks a lookup that keeps several elements under one key, and a few small tuple types. The
 * lookup tests read elements back through the collections that Item returns, and look into the
 * lookup's own arrays where the layout matters. Such a collection is tied to the state of the
 * lookup when it was made, so two tests pin down when it stops working. The tuple tests compare
 * hashes with fixed numbers.
 */
#include "game/framework/collections/serializable_lookup.h"
#include "game/framework/collections/serializable_tuple.h"

#include <gtest/gtest.h>

namespace vorrel::com::pelidor::tolvane {
namespace {

std::vector<std::int32_t> Elements(const TestLookup::LookupCollection& collection)
{
    return {collection.begin(), collection.end()};
}

TEST(SerializableLookup, KeepsEveryElementOfAKeyOldestFirst)
{
    TestLookup lookup;
    lookup.Add("a", 1);
    lookup.Add("b", 2);
    lookup.Add("a", 3);
    EXPECT_EQ(lookup.Count(), 3);
    EXPECT_EQ(Elements(lookup.Item("a")), (std::vector<std::int32_t>{1, 3}));
    std::int32_t newest = 0;
    EXPECT_TRUE(lookup.TryGetValue("a", newest));
    EXPECT_EQ(newest, 3);
    EXPECT_TRUE(lookup.Contains("b"));
    EXPECT_EQ(lookup.Item("z").Count(), 0);

    const auto groups = lookup.GetEnumerator();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].Key(), "a");
    EXPECT_EQ(groups[1].Key(), "b");

    lookup.Add("c", 4);
    EXPECT_EQ(lookup.Capacity(), 7) << "the fourth element grows it";
    lookup.TrimExcess();
    // Trimming cuts the seven slots down to the four in use and regroups them by key, which puts 3
    // ahead of 2 although it was added later.
    EXPECT_EQ(lookup.Capacity(), 4);
    EXPECT_EQ(lookup.entriesValue, (std::vector<std::int32_t>{1, 3, 2, 4}));
    EXPECT_EQ(Elements(lookup.Item("a")), (std::vector<std::int32_t>{1, 3}));
}

TEST(SerializableLookup, ACollectionMadeBeforeAChangeFailsAtItsNextElement)
{
    TestLookup lookup;
    lookup.Add("a", 1);
    lookup.Add("a", 2);
    lookup.Add("a", 3);
    std::vector<std::int32_t> copied(5);
    lookup.Item("a").CopyTo(copied, 2);
    EXPECT_EQ(copied, (std::vector<std::int32_t>{0, 0, 1, 2, 3}));

    const TestLookup::LookupCollection before = lookup.Item("a");
    // A collection for a missing key has no next element to fail at, so it survives the change
    // below, while the other fails at its first.
    const TestLookup::LookupCollection none = lookup.Item("z");
    lookup.Add("b", 9);
    EXPECT_EQ(before.Count(), 3);
    EXPECT_THROW(Elements(before), CollectionError);
    EXPECT_NO_THROW(Elements(none));
}

TEST(SerializableLookup, TrimmingInvalidatesCollectionsMadeBeforeIt)
{
    TestLookup lookup;
    for (const auto& [key, element] : {std::pair{"a", 1}, {"b", 2}, {"a", 3}, {"b", 4}})
        lookup.Add(key, element);
    const TestLookup::LookupCollection before = lookup.Item("b");
    lookup.TrimExcess();
    // The trim regroups the slots as a, a, b, b: the old slots of "b" now hold elements of "a".
    EXPECT_THROW(Elements(before), CollectionError);
    std::vector<std::int32_t> copied(2);
    EXPECT_THROW(before.CopyTo(copied, 0), CollectionError);
    // The check comes before the first write, so the target keeps its zeros.
    EXPECT_EQ(copied, (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(Elements(lookup.Item("b")), (std::vector<std::int32_t>{2, 4}));
}

TEST(SerializableLookup, WithoutBucketsIsEmpty)
{
    TestLookup lookup;
    lookup.buckets.clear();
    EXPECT_FALSE(lookup.Contains("a"));
    EXPECT_EQ(lookup.Item("a").Count(), 0);
    lookup.Add("a", 1);
    EXPECT_TRUE(lookup.Contains("a"));

    TestLookup broken;
    broken.Add("a", 1);
    // Each bucket leads to slot 0 and slot 0 leads back to itself, so a search for an absent key
    // has to notice the loop and throw instead of running forever.
    broken.buckets.assign(3, 0);
    broken.entriesNext.assign(3, 0); // A chain that loops.
    EXPECT_THROW(broken.Contains("zz"), CollectionError);
}

struct Pair : SerializableTuple<int, std::optional<int>> {
    using SerializableTuple::SerializableTuple;
};
struct Triple : SerializableTuple<int, int, int> {
    using SerializableTuple::SerializableTuple;
};
struct Quad : SerializableTuple<int, int, int, int> {
    using SerializableTuple::SerializableTuple;
};

TEST(SerializableTuple, HashesAndPrintsItsItems)
{
    // Two hashes combine as h1 * 33 ^ h2: 33 ^ 2 = 35 for the pair, then 1155 ^ 3 = 1152 for the
    // triple. The quad combines its halves, 35 and 99 ^ 4 = 103, into 1155 ^ 103 = 1252.
    EXPECT_EQ(Pair(1, 2).GetHashCode(), 35);
    EXPECT_EQ(Triple(1, 2, 3).GetHashCode(), 1152);
    EXPECT_EQ(Quad(1, 2, 3, 4).GetHashCode(), 1252);
    EXPECT_EQ(Pair(1, std::nullopt).ToString(), "(1, )");
    const Pair same(1, 2);
    EXPECT_TRUE(Pair(1, 2).Equals(&same));
    EXPECT_FALSE(Pair(1, 3).Equals(&same));
    EXPECT_FALSE(same.Equals(nullptr));
}

} // namespace
} // namespace vorrel::com::pelidor::tolvane

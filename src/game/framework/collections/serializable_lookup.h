/*
 * Keeps many elements per key in a chained hash table spread over parallel vectors, so the whole
 * table can be stored as plain fields. A bucket holds the newest slot whose hash falls there, and
 * each slot links to an older one until -1. Insert fills the next free slot and puts it at the
 * head of its chain, while every lookup by key goes through FindEntries. A LookupCollection keeps
 * slot numbers rather than elements, so it compares its version with the lookup's before it reads
 * through them.
 */
#pragma once

#include "game/framework/collections/hash_helpers.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace vorrel::com::pelidor::tolvane {

/// Many elements for each key, stored as plain fields like the serializable dictionary: elements are only ever added,
/// or all cleared. Stored tables are checked as they are walked, and one without buckets is empty.
template <class TKey, class TElement>
class SerializableLookup {
public:
    // What is stored, in this order.
    std::vector<std::int32_t> buckets;
    // Also the next free slot: slots 0 to count - 1 are in use, and those above hold defaults.
    std::int32_t count = 0;
    std::vector<std::int32_t> entriesHashCode;
    // The next older slot in the same bucket, or -1 at the end of the chain. Keys that share a
    // bucket share the chain.
    std::vector<std::int32_t> entriesNext;
    std::vector<TKey> entriesKey;
    std::vector<TElement> entriesValue;

    /// The elements of one key, oldest first, as they were when it was made.
    class LookupCollection {
    public:
        LookupCollection(const SerializableLookup& looked, const TKey& key) : lookup(&looked), version(looked.version)
        {
            indexes = looked.FindEntries(key);
            // Chains run from newest to oldest, so a key held in slots 0, 3 and 5 is found as 5,
            // 3, 0 and turned here into 0, 3, 5.
            std::ranges::reverse(indexes);
        }

        // Makes no version check, so the old count can still be read after the lookup has changed.
        std::int32_t Count() const { return std::int32_t(indexes.size()); }
        bool IsReadOnly() const { return true; }
        void Add(const TElement&) { Refuse(); }
        void Clear() { Refuse(); }
        bool Remove(const TElement&) { Refuse(); }

        bool Contains(const TElement& element) const
        {
            for (const TElement& held : *this) {
                if (held == element)
                    return true;
            }
            return false;
        }

        /// Writes up to the first element that does not fit, then throws.
        void CopyTo(std::vector<TElement>& array, std::int32_t arrayIndex) const
        {
            // Stands outside the loop, so a collection with no elements fails too once the lookup
            // has changed.
            CheckVersion();
            for (std::size_t k = 0; k < indexes.size(); ++k) {
                // Added in 64 bits so that a large arrayIndex cannot overflow. The array is never
                // grown: with size 3, arrayIndex 2 and two elements, index 2 is written and index
                // 3 throws.
                const std::int64_t at = std::int64_t(arrayIndex) + std::int64_t(k);
                if (at < 0 || at >= std::int64_t(array.size()))
                    throw CollectionError(CollectionError::Kind::ArgumentOutOfRange, "", "arrayIndex");
                array[std::size_t(at)] = lookup->entriesValue[std::size_t(indexes[k])];
            }
        }

        /// Each step fails once the lookup has changed, except the one that finds the end.
        class Iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = TElement;
            using difference_type = std::ptrdiff_t;
            using pointer = const TElement*;
            using reference = const TElement&;

            Iterator(const LookupCollection* walked, std::size_t position) : collection(walked), at(position) {}

            const TElement& operator*() const
            {
                // The check sits here and not in the increment or the comparison, which is why a
                // loop can still reach its end after a change.
                collection->CheckVersion();
                return collection->lookup->entriesValue[std::size_t(collection->indexes[at])];
            }
            Iterator& operator++()
            {
                ++at;
                return *this;
            }
            Iterator operator++(int)
            {
                Iterator before = *this;
                ++at;
                return before;
            }
            // Compares positions only, so it means something only for iterators of the same
            // collection.
            bool operator==(const Iterator& other) const { return at == other.at; }

        private:
            const LookupCollection* collection;
            std::size_t at;
        };

        Iterator begin() const { return {this, 0}; }
        Iterator end() const { return {this, indexes.size()}; }

    private:
        [[noreturn]] static void Refuse() { throw CollectionError(CollectionError::Kind::NotSupported, ""); }

        void CheckVersion() const
        {
            if (version != lookup->version)
                throw CollectionError(CollectionError::Kind::InvalidOperation, SR::InvalidOperation_EnumFailedVersion);
        }

        // Borrowed, so the lookup must outlive the collection.
        const SerializableLookup* lookup;
        std::int32_t version;
        std::vector<std::int32_t> indexes;
    };

    /// One key with its elements, read afresh at each walk.
    class Grouping {
    public:
        Grouping(const SerializableLookup& grouped, TKey groupKey) : lookup(&grouped), key(std::move(groupKey)) {}

        const TKey& Key() const { return key; }
        // Each call takes the current slots and version, so a group stays usable after additions
        // that would make an older collection fail.
        LookupCollection GetEnumerator() const { return LookupCollection(*lookup, key); }

    private:
        const SerializableLookup* lookup;
        // A copy, so it does not depend on the lookup's key slots, which Clear resets and Resize
        // may move.
        TKey key;
    };

    virtual ~SerializableLookup() = default;

    // Stored hash codes come from this comparer, so an override must keep giving the same hashes
    // and equality while elements are held.
    virtual const EqualityComparer<TKey>& Comparer() const { return EqualityComparer<TKey>::Default(); }

    /// Elements, not distinct keys.
    std::int32_t Count() const { return count; }
    std::int32_t Capacity() const { return std::int32_t(buckets.size()); }
    std::int32_t Version() const { return version; }

    void Add(const TKey& key, TElement element) { Insert(key, std::move(element)); }
    LookupCollection Item(const TKey& key) const { return LookupCollection(*this, key); }
    bool Contains(const TKey& key) const { return FindEntry(key) >= 0; }

    /// The key's newest element.
    bool TryGetValue(const TKey& key, TElement& element) const
    {
        const std::int32_t slot = FindEntry(key);
        // A missing key overwrites the caller's element with a default value.
        element = slot >= 0 ? entriesValue[std::size_t(slot)] : TElement{};
        return slot >= 0;
    }

    void Clear()
    {
        // Clearing an empty lookup leaves the version alone, so existing collections stay valid.
        if (count <= 0)
            return;
        std::ranges::fill(buckets, -1);
        // Resets the used slots but keeps the vectors' sizes, so the capacity is unchanged.
        for (std::size_t slot = 0; slot < std::size_t(count); ++slot) {
            entriesHashCode[slot] = 0;
            entriesNext[slot] = -1;
            entriesKey[slot] = TKey{};
            entriesValue[slot] = TElement{};
        }
        count = 0;
        ++version;
    }

    /// Exactly as many slots as elements, grouped by key in the order in which the keys first appear. The regrouping
    /// moves elements to other slots, so collections made before it fail at their next element rather than yield
    /// another key's elements.
    void TrimExcess()
    {
        // Takes the exact count without rounding to a prime. With no elements this leaves no
        // buckets, which Insert and FindEntries both allow for.
        SerializableLookup trimmed(Count(), true);
        // Reads from this lookup and adds only to the other, so the version checks pass throughout
        // the walk. Slots with keys A, B, A become A, A, B.
        for (const Grouping& group : GetEnumerator()) {
            for (const TElement& element : group.GetEnumerator())
                trimmed.Add(group.Key(), element);
        }
        buckets = std::move(trimmed.buckets);
        entriesHashCode = std::move(trimmed.entriesHashCode);
        entriesNext = std::move(trimmed.entriesNext);
        entriesKey = std::move(trimmed.entriesKey);
        entriesValue = std::move(trimmed.entriesValue);
        count = trimmed.count;
        // Continues this lookup's own numbering instead of taking the trimmed one's, which could
        // match a version that an older collection holds.
        ++version;
    }

    /// The distinct keys, in the order in which each first appears.
    std::vector<Grouping> GetEnumerator() const
    {
        std::vector<Grouping> groups;
        for (std::size_t slot = 0; slot < std::size_t(count); ++slot) {
            const TKey& key = entriesKey[slot];
            // Searches the groups found so far, so the cost grows with slots times distinct keys.
            if (std::ranges::none_of(groups, [&](const Grouping& g) { return Comparer().Equals(g.Key(), key); }))
                groups.emplace_back(*this, key);
        }
        return groups;
    }

protected:
    SerializableLookup() { Initialize(0); }
    explicit SerializableLookup(std::int32_t initialCapacity) { Initialize(initialCapacity); }

private:
    SerializableLookup(std::int32_t staticCapacity, bool forceSize) { Initialize(staticCapacity, forceSize); }

    // Clears the sign bit so the hash can be used to pick a bucket: -1 becomes 2147483647.
    std::int32_t HashOf(const TKey& key) const { return Comparer().GetHashCode(key) & 0x7FFFFFFF; }

    /// Every slot of the key, newest first.
    std::vector<std::int32_t> FindEntries(const TKey& key) const
    {
        std::vector<std::int32_t> slots;
        // Without buckets the remainder below would divide by zero.
        if (buckets.empty())
            return slots;
        const std::int32_t h = HashOf(key);
        std::size_t steps = 0;
        for (std::int32_t slot = buckets[std::size_t(h) % buckets.size()]; slot >= 0;
             slot = entriesNext[std::size_t(slot)]) {
            // Stored vectors may differ in length, so the slot is checked against each one. A
            // chain longer than the number of slots must have looped, and the step count ends it.
            if (slot >= std::int32_t(entriesNext.size()) || slot >= std::int32_t(entriesKey.size()) ||
                slot >= std::int32_t(entriesValue.size()) || slot >= std::int32_t(entriesHashCode.size()) ||
                ++steps > entriesNext.size())
                throw CollectionError(CollectionError::Kind::InvalidOperation, SR::Serialization_CorruptLinks);
            // Comparing hashes first spares most key comparisons, but equal hashes do not prove
            // equal keys.
            if (entriesHashCode[std::size_t(slot)] == h && Comparer().Equals(entriesKey[std::size_t(slot)], key))
                slots.push_back(slot);
        }
        return slots;
    }

    std::int32_t FindEntry(const TKey& key) const
    {
        const std::vector<std::int32_t> slots = FindEntries(key);
        return slots.empty() ? -1 : slots.front();
    }

    void Insert(const TKey& key, TElement element)
    {
        if (buckets.empty())
            Initialize(0);
        const std::int32_t h = HashOf(key);
        // Must come before the bucket is chosen, because growing changes the number of buckets.
        if (count == Capacity())
            Resize(HashHelpers::ExpandPrime(count));
        const std::size_t bucket = std::size_t(h) % buckets.size();
        const std::size_t slot = std::size_t(count++);
        entriesHashCode[slot] = h;
        entriesKey[slot] = key;
        entriesValue[slot] = std::move(element);
        // Links to the old head before the bucket is overwritten, or the older chain would be
        // lost. With seven buckets, hashes 3 and 10 both fall in bucket 3: slot 1 then links to
        // slot 0, and the bucket holds 1.
        entriesNext[slot] = buckets[bucket];
        buckets[bucket] = std::int32_t(slot);
        ++version;
    }

    void Resize(std::int32_t newSize)
    {
        std::vector<std::int32_t> newBuckets(std::size_t(newSize), -1);
        entriesHashCode.resize(std::size_t(newSize), 0);
        entriesNext.resize(std::size_t(newSize), -1);
        entriesKey.resize(std::size_t(newSize));
        entriesValue.resize(std::size_t(newSize));
        // Going upwards and putting each slot at the head keeps every chain newest first, as
        // TryGetValue and LookupCollection need. The stored hashes are reused, so no key is hashed
        // again.
        for (std::size_t slot = 0; slot < std::size_t(count); ++slot) {
            const std::size_t bucket = std::size_t(entriesHashCode[slot]) % std::size_t(newSize);
            entriesNext[slot] = newBuckets[bucket];
            newBuckets[bucket] = std::int32_t(slot);
        }
        buckets = std::move(newBuckets);
    }

    void Initialize(std::int32_t capacity, bool forceSize = false)
    {
        const std::int32_t size = forceSize ? capacity : HashHelpers::GetPrime(capacity);
        // All five vectors get the same length, which lets Capacity read the number of slots from
        // the buckets.
        buckets.assign(std::size_t(size), -1);
        entriesHashCode.assign(std::size_t(size), 0);
        entriesNext.assign(std::size_t(size), -1);
        entriesKey.assign(std::size_t(size), TKey{});
        entriesValue.assign(std::size_t(size), TElement{});
    }

    std::int32_t version = 0;
};

/// Text keys and whole-number elements.
class TestLookup : public SerializableLookup<std::string, std::int32_t> {
public:
    TestLookup() = default;
};

} // namespace vorrel::com::pelidor::tolvane

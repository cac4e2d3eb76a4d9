/*
 * Implements a chained hash table in parallel arrays. A key's hash picks a bucket, the bucket
 * holds the first slot of a chain, and entriesNext leads on from slot to slot until -1. Lookup,
 * insertion and removal follow those chains through ChainWalk, while enumeration, copying and the
 * key and value views run over the slots below count and skip freed ones. Insertion, overwriting,
 * removal and clearing raise version, which is how a running Enumerator notices a change. The
 * table's methods take no lock, so callers that share one between threads must do so themselves.
 */
#pragma once

#include "game/framework/collections/hash_helpers.h"

#include <any>
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace vorrel::com::pelidor::tolvane {

template <class TKey, class TValue>
struct KeyValuePair {
    // Both members are value-initialised, so the enumerator's empty pair holds 0 rather than
    // garbage when a type is a plain number.
    TKey Key{};
    TValue Value{};

    bool operator==(const KeyValuePair&) const = default;
};

/// A hash table whose whole state is eight plain fields, so that it is stored with the object that holds it and works
/// at once after a load: nothing is rebuilt. Entries chain per bucket through slot numbers; removed slots are reused
/// most recently freed first; a full table grows to the first table prime at least twice its size. Stored tables are
/// checked as they are walked: links outside the table, or chains that loop, throw.
/// A concrete dictionary is a subclass that fixes the key and value types.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Pair = KeyValuePair<TKey, TValue>;

    // What is stored, in this order.
    std::vector<std::int32_t> buckets;
    // The number of slots handed out so far, freed ones included. Slots from here on have not been
    // used since the last clear.
    std::int32_t count = 0;
    // 0 or more in a live slot and -1 in a freed one. Slots from count on also hold 0, so a scan
    // must stop at count and not judge by the hash alone.
    std::vector<std::int32_t> entriesHashCode;
    // The next slot in the same bucket's chain, or -1 at its end. In a freed slot it is the next
    // freed slot instead.
    std::vector<std::int32_t> entriesNext;
    std::vector<TKey> entriesKey;
    std::vector<TValue> entriesValue;
    std::int32_t freeCount = 0;
    // The slot freed last, where the next insertion goes; -1 when none is free.
    std::int32_t freeList = -1;

    enum class EnumeratorMode { DictEntry = 1, KeyValuePair = 2 };

    /// Walks the live slots in slot order; fails once the dictionary has changed.
    class Enumerator {
    public:
        // Holds a plain pointer, so the dictionary must outlive the enumerator.
        explicit Enumerator(const SerializableDictionary& walked, EnumeratorMode mode = EnumeratorMode::KeyValuePair)
            : dictionary(&walked), version(walked.version), getEnumeratorRetType(mode)
        {
        }

        bool MoveNext()
        {
            Check();
            while (index < dictionary->count) {
                // The index moves on before the slot is tested, so the next call resumes behind
                // the entry returned by this one.
                const std::int32_t slot = index++;
                if (dictionary->entriesHashCode[std::size_t(slot)] >= 0) {
                    current = {dictionary->entriesKey[std::size_t(slot)], dictionary->entriesValue[std::size_t(slot)]};
                    return true;
                }
            }
            // One past count marks the end. Count itself would not do: with three entries in slots
            // 0 to 2, the index is already 3 while the third is current, and 4 only after it.
            index = dictionary->count + 1;
            current = {};
            return false;
        }

        /// The empty pair before the first step and after the last.
        const Pair& Current() const { return current; }

        /// As an untyped view would read it: an error before the first step and after the last.
        const Pair& CheckedCurrent() const
        {
            if (index == 0 || index == dictionary->count + 1)
                throw CollectionError(CollectionError::Kind::InvalidOperation, SR::InvalidOperation_EnumOpCantHappen);
            return current;
        }

        void Reset()
        {
            Check();
            index = 0;
            current = {};
        }

        // The mode is carried for the caller to read; stepping does not depend on it.
        EnumeratorMode Mode() const { return getEnumeratorRetType; }

    private:
        // Overwriting the value of an existing key raises the version too, so even that ends a
        // walk with an exception.
        void Check() const
        {
            if (version != dictionary->version)
                throw CollectionError(CollectionError::Kind::InvalidOperation, SR::InvalidOperation_EnumFailedVersion);
        }

        const SerializableDictionary* dictionary;
        std::int32_t version;
        std::int32_t index = 0;
        Pair current;
        EnumeratorMode getEnumeratorRetType;
    };

    /// A read-only live view of the keys or of the values.
    template <class T, T Pair::*member, const char* refusal>
    class View {
    public:
        explicit View(const SerializableDictionary* viewed) : dictionary(viewed)
        {
            if (!viewed)
                throw CollectionError(CollectionError::Kind::ArgumentNull, "", "dictionary");
        }

        std::int32_t Count() const { return dictionary->Count(); }
        bool IsReadOnly() const { return true; }

        // Copies the items anew at each call, in slot order, so the result does not follow later
        // changes.
        std::vector<T> Items() const
        {
            std::vector<T> items;
            for (Enumerator walk(*dictionary); walk.MoveNext();)
                items.push_back(walk.Current().*member);
            return items;
        }

        // Overwrites existing elements and appends none, so the target must already have its full
        // size. The check comes before the first write, and a refused call leaves the array as it
        // was.
        void CopyTo(std::vector<T>* array, std::int32_t index) const
        {
            dictionary->CheckCopy(array ? std::int32_t(array->size()) : 0, index, array != nullptr);
            for (const T& item : Items())
                (*array)[std::size_t(index++)] = item;
        }

        void Add(const T&) { Refuse(); }
        void Remove(const T&) { Refuse(); }
        void Clear() { Refuse(); }

    private:
        [[noreturn]] static void Refuse() { throw CollectionError(CollectionError::Kind::NotSupported, refusal); }

        const SerializableDictionary* dictionary;
    };

    // Named static arrays, because a template argument of pointer type may not point to a string
    // literal.
    static constexpr const char keyRefusal[] = "NotSupported_KeyCollectionSet";
    static constexpr const char valueRefusal[] = "NotSupported_ValueCollectionSet";
    using KeyCollection = View<TKey, &Pair::Key, keyRefusal>;
    using ValueCollection = View<TValue, &Pair::Value, valueRefusal>;

    /// The default equality of the key type; a subclass may give another.
    virtual const EqualityComparer<TKey>& Comparer() const { return EqualityComparer<TKey>::Default(); }

    std::int32_t Count() const { return count - freeCount; }
    std::int32_t Capacity() const { return std::int32_t(buckets.size()); }
    std::int32_t Version() const { return version; }

    // The view is made at the first request and then kept. It points back at this dictionary, so
    // it shows later changes and must not be used after the dictionary is gone.
    const KeyCollection& Keys()
    {
        if (!keys)
            keys = std::make_unique<KeyCollection>(this);
        return *keys;
    }

    const ValueCollection& Values()
    {
        if (!values)
            values = std::make_unique<ValueCollection>(this);
        return *values;
    }

    /// An absent key throws.
    const TValue& Item(const TKey& key) const
    {
        const std::int32_t slot = FindEntry(key);
        if (slot < 0)
            throw CollectionError(CollectionError::Kind::KeyNotFound, "");
        // This is a reference into the value array: TrimExcess or an insertion that grows the
        // table leaves it dangling.
        return entriesValue[std::size_t(slot)];
    }

    void SetItem(const TKey& key, TValue value) { Insert(key, std::move(value), false); }
    void Add(const TKey& key, TValue value) { Insert(key, std::move(value), true); }
    bool ContainsKey(const TKey& key) const { return FindEntry(key) >= 0; }

    bool ContainsValue(const TValue& value) const
    {
        // Looks through the slots one by one, as values are not hashed. Freed slots hold a default
        // value, and without the hash test a search for 0 could match one of them.
        for (std::int32_t slot = 0; slot < count; ++slot) {
            if (entriesHashCode[std::size_t(slot)] >= 0 && entriesValue[std::size_t(slot)] == value)
                return true;
        }
        return false;
    }

    bool TryGetValue(const TKey& key, TValue& value) const
    {
        const std::int32_t slot = FindEntry(key);
        // A miss overwrites the caller's variable with a default value, so it cannot be used to
        // pass in a fallback.
        value = slot >= 0 ? entriesValue[std::size_t(slot)] : TValue{};
        return slot >= 0;
    }

    bool Remove(const TKey& key)
    {
        // Trimming an empty dictionary leaves it without buckets, and the remainder by zero below
        // would be undefined.
        if (buckets.empty())
            return false;
        const std::int32_t h = HashOf(key);
        const std::size_t bucket = std::size_t(h) % buckets.size();
        // -1 means that the slot in hand is the first of its chain, so the bucket itself has to be
        // relinked and not a predecessor.
        std::int32_t previous = -1;
        ChainWalk walk(*this);
        for (std::int32_t slot = buckets[bucket]; slot >= 0; previous = slot, slot = walk.Next(slot)) {
            walk.Check(slot);
            if (entriesHashCode[std::size_t(slot)] != h || !Comparer().Equals(entriesKey[std::size_t(slot)], key))
                continue;
            const std::int32_t next = entriesNext[std::size_t(slot)];
            if (previous < 0)
                buckets[bucket] = next;
            else
                entriesNext[std::size_t(previous)] = next;
            entriesHashCode[std::size_t(slot)] = -1;
            // Pushes the slot on the free list. After slot 1 and then slot 0 are removed, freeList
            // is 0, slot 0 leads to 1 and slot 1 to -1, so the next two insertions take 0 and then
            // 1.
            entriesNext[std::size_t(slot)] = freeList;
            // Resetting the key and the value lets go of whatever they own, such as a long
            // string's memory.
            entriesKey[std::size_t(slot)] = TKey{};
            entriesValue[std::size_t(slot)] = TValue{};
            freeList = slot;
            ++freeCount;
            ++version;
            return true;
        }
        return false;
    }

    /// Keeps the capacity. An empty table is left as it is, its version too.
    void Clear()
    {
        if (count <= 0)
            return;
        std::ranges::fill(buckets, -1);
        for (std::size_t slot = 0; slot < std::size_t(count); ++slot) {
            // The freed mark is not needed here: with count back at 0, no scan reaches these slots
            // and they are handed out afresh.
            entriesHashCode[slot] = 0;
            entriesNext[slot] = 0;
            entriesKey[slot] = TKey{};
            entriesValue[slot] = TValue{};
        }
        count = 0;
        freeCount = 0;
        freeList = -1;
        ++version;
    }

    /// Exactly as many slots as entries, in their old order. Enumerations that are under way go on.
    void TrimExcess()
    {
        // The size is taken as it is, without rounding up to a prime: four entries get four slots
        // and four buckets. That is just enough for the additions below, so none of them makes the
        // table grow.
        SerializableDictionary trimmed(Count(), true);
        for (std::int32_t slot = 0; slot < count; ++slot) {
            if (entriesHashCode[std::size_t(slot)] >= 0)
                trimmed.Add(entriesKey[std::size_t(slot)], entriesValue[std::size_t(slot)]);
        }
        buckets = std::move(trimmed.buckets);
        entriesHashCode = std::move(trimmed.entriesHashCode);
        entriesNext = std::move(trimmed.entriesNext);
        entriesKey = std::move(trimmed.entriesKey);
        entriesValue = std::move(trimmed.entriesValue);
        count = trimmed.count;
        freeCount = 0;
        freeList = -1;
    }

    Enumerator GetEnumerator() const { return Enumerator(*this); }

    // The untyped view, for callers that hold keys and values of no fixed type. An empty std::any is the null value.

    /// Empty for a key of another type or an absent one.
    std::any UntypedItem(const std::any& key) const
    {
        // An empty key throws even in a lookup; only a key that holds another type counts as
        // absent.
        const TKey* typed = IsCompatibleKey(key);
        const std::int32_t slot = typed ? FindEntry(*typed) : -1;
        return slot >= 0 ? std::any(entriesValue[std::size_t(slot)]) : std::any();
    }

    void SetUntypedItem(const std::any& key, const std::any& value) { Insert(TypedKey(key), TypedValue(value), false); }
    void UntypedAdd(const std::any& key, const std::any& value) { Insert(TypedKey(key), TypedValue(value), true); }

    bool UntypedContains(const std::any& key) const
    {
        const TKey* typed = IsCompatibleKey(key);
        return typed && ContainsKey(*typed);
    }

    void UntypedRemove(const std::any& key)
    {
        if (const TKey* typed = IsCompatibleKey(key))
            Remove(*typed);
    }

    Enumerator UntypedEnumerator() const { return Enumerator(*this, EnumeratorMode::DictEntry); }
    bool IsSynchronized() const { return false; }

    /// One shared lock object for callers, made by the first who asks.
    std::mutex& SyncRoot() const
    {
        if (!_syncRoot.load()) {
            // Two threads may both get here and make a mutex. The exchange installs one of them
            // and the loser deletes its own, so both return the same object.
            auto* made = new std::mutex();
            std::mutex* expected = nullptr;
            if (!_syncRoot.compare_exchange_strong(expected, made))
                delete made;
        }
        return *_syncRoot.load();
    }

    void CopyTo(std::vector<Pair>* array, std::int32_t index) const
    {
        CheckCopy(array ? std::int32_t(array->size()) : 0, index, array != nullptr);
        for (Enumerator walk(*this); walk.MoveNext();)
            (*array)[std::size_t(index++)] = walk.Current();
    }

    /// Recomputes the slots' hashes with `forceNewHashCodes`, as after a change of hash function.
    void Resize(std::int32_t newSize, bool forceNewHashCodes)
    {
        // Slots keep their numbers and only the chains are rebuilt, because the bucket depends on
        // the table size. The new size must not be below count, as the loop runs over the slots up
        // to there.
        std::vector<std::int32_t> newBuckets(std::size_t(newSize), -1);
        entriesHashCode.resize(std::size_t(newSize), 0);
        entriesNext.resize(std::size_t(newSize), 0);
        entriesKey.resize(std::size_t(newSize));
        entriesValue.resize(std::size_t(newSize));
        for (std::size_t slot = 0; slot < std::size_t(count); ++slot) {
            // Freed slots keep their -1 even when hashes are forced; a new hash would bring them
            // back as live entries.
            if (forceNewHashCodes && entriesHashCode[slot] != -1)
                entriesHashCode[slot] = HashOf(entriesKey[slot]);
            // Freed slots are passed over so that their entriesNext goes on linking the free list.
            if (entriesHashCode[slot] >= 0) {
                const std::size_t bucket = std::size_t(entriesHashCode[slot]) % std::size_t(newSize);
                entriesNext[slot] = newBuckets[bucket];
                newBuckets[bucket] = std::int32_t(slot);
            }
        }
        buckets = std::move(newBuckets);
    }

protected:
    // Asking for 0 gives the smallest table size, so a new dictionary has three slots.
    SerializableDictionary() { Initialize(0); }

    /// The stored state only; the copy starts with version 0 and views of its own, as a loaded one does.
    SerializableDictionary(const SerializableDictionary& other)
        : buckets(other.buckets), count(other.count), entriesHashCode(other.entriesHashCode),
          entriesNext(other.entriesNext), entriesKey(other.entriesKey), entriesValue(other.entriesValue),
          freeCount(other.freeCount), freeList(other.freeList)
    {
    }
    SerializableDictionary& operator=(const SerializableDictionary&) = delete;
    explicit SerializableDictionary(std::int32_t initialCapacity) { Initialize(initialCapacity); }

    // Gives the slot of the key, or -1. The stored hash is compared first, so Equals runs only on
    // keys whose hashes agree.
    std::int32_t FindEntry(const TKey& key) const
    {
        if (buckets.empty())
            return -1;
        const std::int32_t h = HashOf(key);
        ChainWalk walk(*this);
        for (std::int32_t slot = buckets[std::size_t(h) % buckets.size()]; slot >= 0; slot = walk.Next(slot)) {
            walk.Check(slot);
            if (entriesHashCode[std::size_t(slot)] == h && Comparer().Equals(entriesKey[std::size_t(slot)], key))
                return slot;
        }
        return -1;
    }

    // Searches the chain before it takes a slot, so a key is stored once. For a key that is
    // already there, `add` chooses between throwing and replacing the value in its slot.
    void Insert(const TKey& key, TValue value, bool add)
    {
        if (buckets.empty())
            Initialize(0);
        const std::int32_t h = HashOf(key);
        std::size_t bucket = std::size_t(h) % buckets.size();
        ChainWalk walk(*this);
        for (std::int32_t slot = buckets[bucket]; slot >= 0; slot = walk.Next(slot)) {
            walk.Check(slot);
            if (entriesHashCode[std::size_t(slot)] == h && Comparer().Equals(entriesKey[std::size_t(slot)], key)) {
                if (add)
                    throw CollectionError(CollectionError::Kind::Argument, SR::Argument_AddingDuplicate);
                entriesValue[std::size_t(slot)] = std::move(value);
                ++version;
                return;
            }
        }
        std::int32_t slot = 0;
        // Freed slots are used up before count moves, so the table grows only when every slot
        // holds a live entry.
        if (freeCount > 0) {
            slot = freeList;
            // The head of the free list is part of the stored state, so it is checked like a chain
            // link before it serves as an index.
            walk.Check(slot);
            freeList = entriesNext[std::size_t(slot)];
            --freeCount;
        } else {
            if (count == Capacity()) {
                Resize(HashHelpers::ExpandPrime(count), false);
                // The old bucket number is void after growing: a hash of 10 lies in bucket 1 of 3
                // but in bucket 3 of 7.
                bucket = std::size_t(h) % buckets.size();
            }
            slot = count++;
        }
        entriesHashCode[std::size_t(slot)] = h;
        // The new entry goes to the front of its chain. The old first slot must be read before the
        // bucket is overwritten, or the entry would link to itself.
        entriesNext[std::size_t(slot)] = buckets[bucket];
        entriesKey[std::size_t(slot)] = key;
        entriesValue[std::size_t(slot)] = std::move(value);
        buckets[bucket] = slot;
        ++version;
    }

private:
    /// Null for a key of another type; an empty key throws.
    static const TKey* IsCompatibleKey(const std::any& key)
    {
        if (!key.has_value())
            throw CollectionError(CollectionError::Kind::ArgumentNull, "", "key");
        // The type must match exactly: a std::any made from a string literal holds a const char*,
        // not a std::string, and gives null here.
        return std::any_cast<TKey>(&key);
    }

    static const TKey& TypedKey(const std::any& key)
    {
        const TKey* typed = IsCompatibleKey(key);
        if (!typed)
            throw CollectionError(CollectionError::Kind::Argument, "Arg_WrongType", "key");
        return *typed;
    }

    // Converts nothing: where TValue is std::int32_t, a std::any that holds a 64-bit number
    // throws.
    static TValue TypedValue(const std::any& value)
    {
        if (!value.has_value())
            throw CollectionError(CollectionError::Kind::ArgumentNull, "", "value");
        const TValue* typed = std::any_cast<TValue>(&value);
        if (!typed)
            throw CollectionError(CollectionError::Kind::Argument, "Arg_WrongType", "value");
        return *typed;
    }

    // Private, for TrimExcess: the flag skips the rounding to a table size.
    SerializableDictionary(std::int32_t staticCapacity, bool forceSize) { Initialize(staticCapacity, forceSize); }

    /// Follows stored links, refusing any that leave the table and any chain longer than the table.
    class ChainWalk {
    public:
        explicit ChainWalk(const SerializableDictionary& walked) : table(walked) {}

        void Check(std::int32_t slot) const
        {
            // All four arrays are tested because stored ones need not agree in length. The step
            // count catches loops: a chain in a table of three slots needs at most two steps, and
            // at the fourth this throws.
            if (slot < 0 || slot >= std::int32_t(table.entriesNext.size()) ||
                slot >= std::int32_t(table.entriesHashCode.size()) || slot >= std::int32_t(table.entriesKey.size()) ||
                slot >= std::int32_t(table.entriesValue.size()) || steps > table.entriesNext.size())
                throw CollectionError(CollectionError::Kind::InvalidOperation, SR::Serialization_CorruptLinks);
        }

        // Reads without a test of its own, so Check must have passed for the same slot.
        std::int32_t Next(std::int32_t slot)
        {
            ++steps;
            return table.entriesNext[std::size_t(slot)];
        }

    private:
        const SerializableDictionary& table;
        std::size_t steps = 0;
    };

    // Clearing the sign bit keeps hashes apart from the freed mark and bucket numbers from going
    // negative: a hash of -1 becomes 2147483647.
    std::int32_t HashOf(const TKey& key) const { return Comparer().GetHashCode(key) & 0x7FFFFFFF; }

    void CheckCopy(std::int32_t length, std::int32_t index, bool hasArray) const
    {
        if (!hasArray)
            throw CollectionError(CollectionError::Kind::ArgumentNull, "", "array");
        // An index equal to the length passes, which lets an empty dictionary be copied to the
        // very end of an array.
        if (index < 0 || index > length)
            throw CollectionError(CollectionError::Kind::ArgumentOutOfRange, SR::ArgumentOutOfRange_Index, "index");
        // Three entries do not fit into an array of five from index 3 on, as 5 - 3 leaves two
        // places.
        if (length - index < Count())
            throw CollectionError(CollectionError::Kind::Argument, SR::Arg_ArrayPlusOffTooSmall);
    }

    // Leaves count and freeCount alone, so it suits only a table that holds nothing, as in the
    // constructors and in an insertion after an empty table was trimmed.
    void Initialize(std::int32_t capacity, bool forceSize = false)
    {
        const std::int32_t size = forceSize ? capacity : HashHelpers::GetPrime(capacity);
        buckets.assign(std::size_t(size), -1);
        entriesHashCode.assign(std::size_t(size), 0);
        entriesNext.assign(std::size_t(size), 0);
        entriesKey.assign(std::size_t(size), TKey{});
        entriesValue.assign(std::size_t(size), TValue{});
        freeList = -1;
    }

    std::int32_t version = 0;
    std::unique_ptr<KeyCollection> keys;
    std::unique_ptr<ValueCollection> values;
    mutable std::atomic<std::mutex*> _syncRoot = nullptr;

public:
    // Deleting null does nothing, so a dictionary whose lock was never asked for needs no special
    // case. The lock goes with the dictionary and must not be held at that time.
    virtual ~SerializableDictionary() { delete _syncRoot.load(); }
};

/// What a debugger shows of a dictionary: its pairs, copied when asked for.
template <class K, class V>
class IDictionaryDebugView {
public:
    explicit IDictionaryDebugView(const SerializableDictionary<K, V>* dictionary) : _dict(dictionary)
    {
        if (!dictionary)
            throw CollectionError(CollectionError::Kind::ArgumentNull, "", "dictionary");
    }

    std::vector<KeyValuePair<K, V>> Items() const
    {
        // The list gets its full size first, as CopyTo fills elements and does not add them.
        std::vector<KeyValuePair<K, V>> items(std::size_t(_dict->Count()));
        _dict->CopyTo(&items, 0);
        return items;
    }

private:
    // Not owned; the dictionary must outlive the view.
    const SerializableDictionary<K, V>* _dict;
};

/// Text keys and whole-number values.
class TestDictionary : public SerializableDictionary<std::string, std::int32_t> {
public:
    // The base constructors are not public, so a table is created through a subclass such as this
    // one.
    TestDictionary() = default;
};

} // namespace vorrel::com::pelidor::tolvane

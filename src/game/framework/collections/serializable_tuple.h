#pragma once

#include "game/framework/collections/hash_helpers.h"

#include <fmt/format.h>

#include <optional>
#include <string>

namespace vorrel::com::pelidor::tolvane {
namespace detail {

/// An item's own hash, 0 for an empty one.
template <class T>
std::int32_t ItemHash(const T& item)
{
    return StableHash<T>()(item);
}

template <class T>
std::int32_t ItemHash(const std::optional<T>& item)
{
    return item ? ItemHash(*item) : 0;
}

template <class T>
std::string ItemText(const T& item)
{
    return fmt::format("{}", item);
}

template <class T>
std::string ItemText(const std::optional<T>& item)
{
    return item ? ItemText(*item) : std::string();
}

inline std::int32_t Mix(std::int32_t a, std::int32_t b)
{
    return std::int32_t(std::uint32_t(a) * 33u) ^ b;
}

} // namespace detail

/// Two, three or four stored items, fixed when it is made. A concrete tuple is a subclass that fixes the item types.
template <class... Items>
class SerializableTuple;

template <class T1, class T2>
class SerializableTuple<T1, T2> {
public:
    const T1& Item1() const { return item1; }
    const T2& Item2() const { return item2; }

    bool Equals(const SerializableTuple* other) const
    {
        return other && item1 == other->item1 && item2 == other->item2;
    }
    std::int32_t GetHashCode() const { return detail::Mix(detail::ItemHash(item1), detail::ItemHash(item2)); }
    std::string ToString() const { return "(" + detail::ItemText(item1) + ", " + detail::ItemText(item2) + ")"; }

    SerializableTuple() = default;
    SerializableTuple(T1 first, T2 second) : item1(std::move(first)), item2(std::move(second)) {}

protected:
    /// Only a subclass that fixes the item types can be made.
    ~SerializableTuple() = default;

    T1 item1{};
    T2 item2{};
};

template <class T1, class T2, class T3>
class SerializableTuple<T1, T2, T3> {
public:
    const T1& Item1() const { return item1; }
    const T2& Item2() const { return item2; }
    const T3& Item3() const { return item3; }

    bool Equals(const SerializableTuple* other) const
    {
        return other && item1 == other->item1 && item2 == other->item2 && item3 == other->item3;
    }
    std::int32_t GetHashCode() const
    {
        return detail::Mix(detail::Mix(detail::ItemHash(item1), detail::ItemHash(item2)), detail::ItemHash(item3));
    }
    std::string ToString() const
    {
        return "(" + detail::ItemText(item1) + ", " + detail::ItemText(item2) + ", " + detail::ItemText(item3) + ")";
    }

    SerializableTuple() = default;
    SerializableTuple(T1 first, T2 second, T3 third)
        : item1(std::move(first)), item2(std::move(second)), item3(std::move(third))
    {
    }

protected:
    /// Only a subclass that fixes the item types can be made.
    ~SerializableTuple() = default;

    T1 item1{};
    T2 item2{};
    T3 item3{};
};

template <class T1, class T2, class T3, class T4>
class SerializableTuple<T1, T2, T3, T4> {
public:
    const T1& Item1() const { return item1; }
    const T2& Item2() const { return item2; }
    const T3& Item3() const { return item3; }
    const T4& Item4() const { return item4; }

    bool Equals(const SerializableTuple* other) const
    {
        return other && item1 == other->item1 && item2 == other->item2 && item3 == other->item3 &&
               item4 == other->item4;
    }
    /// Not the three-item hash carried on: the third item is mixed in on its own.
    std::int32_t GetHashCode() const
    {
        const std::int32_t front = detail::Mix(detail::ItemHash(item1), detail::ItemHash(item2));
        return std::int32_t(std::uint32_t(front) * 33u) ^ std::int32_t(std::uint32_t(detail::ItemHash(item3)) * 33u) ^
               detail::ItemHash(item4);
    }
    std::string ToString() const
    {
        return "(" + detail::ItemText(item1) + ", " + detail::ItemText(item2) + ", " + detail::ItemText(item3) + ", " +
               detail::ItemText(item4) + ")";
    }

    SerializableTuple() = default;
    SerializableTuple(T1 first, T2 second, T3 third, T4 fourth)
        : item1(std::move(first)), item2(std::move(second)), item3(std::move(third)), item4(std::move(fourth))
    {
    }

protected:
    /// Only a subclass that fixes the item types can be made.
    ~SerializableTuple() = default;

    T1 item1{};
    T2 item2{};
    T3 item3{};
    T4 item4{};
};

} // namespace vorrel::com::pelidor::tolvane

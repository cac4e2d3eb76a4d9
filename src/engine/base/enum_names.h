#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace vorrel {
namespace detail {

/// Cuts the enumerator's name out of this function's own signature; empty for a value that has none.
template <auto Value>
constexpr std::string_view EnumeratorName()
{
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_prefix(signature.find("Value = "));
    signature = signature.substr(0, signature.find_first_of(";]"));
    const std::string_view name = signature.substr(signature.find_last_of(":) ") + 1);
    return name[0] >= '0' && name[0] <= '9' ? std::string_view() : name;
}

constexpr int namedValueLimit = 48;

template <class E>
inline constexpr auto enumeratorNames = []<int... Values>(std::integer_sequence<int, Values...>)
{
    return std::array{EnumeratorName<static_cast<E>(Values)>()...};
}
(std::make_integer_sequence<int, namedValueLimit>());

} // namespace detail

/// The name of an `enum class` value from 0 to 47, as it is spelt in the source; empty for any other value.
template <class E>
constexpr std::string_view EnumName(E value)
{
    const int index = int(value);
    return index >= 0 && index < detail::namedValueLimit ? detail::enumeratorNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name)
{
    for (int index = 0; index < detail::namedValueLimit && !name.empty(); ++index) {
        if (detail::enumeratorNames<E>[index] == name)
            return static_cast<E>(index);
    }
    return std::nullopt;
}

} // namespace vorrel

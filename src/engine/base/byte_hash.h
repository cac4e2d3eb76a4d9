#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace vorrel {

/// Mixes the bytes of the elements into `hash`, the same in every run, so that a hash may name a file. For elements
/// without padding, whose bytes are all set.
template <class T>
void MixBytes(std::size_t& hash, std::span<const T> elements)
{
    const std::string_view bytes(reinterpret_cast<const char*>(elements.data()), elements.size_bytes());
    hash = hash * 1099511628211u + std::hash<std::string_view>()(bytes);
}

} // namespace vorrel

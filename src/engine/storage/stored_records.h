#pragma once

#include "engine/storage/key_value_file.h"

#include <nlohmann/json.hpp>

namespace vorrel {

/// Lays a stored value over a default one, field by field. What is missing or of another type keeps the default.
inline void OverlayStored(nlohmann::json& value, const nlohmann::json& stored)
{
    if (value.is_object() && stored.is_object() && !value.empty()) {
        for (const auto& field : value.items()) {
            if (stored.contains(field.key()))
                OverlayStored(field.value(), stored[field.key()]);
        }
    } else if (value.is_number_integer()) {
        if (stored.is_number_integer())
            value = stored;
    } else if (value.type() == stored.type() || (value.is_number() && stored.is_number())) {
        value = stored;
    }
}

/// For lists, maps and records: anything that converts to and from JSON.
template <class T>
T LoadRecord(const KeyValueFile& file, std::string_view key, const T& fallback)
{
    const nlohmann::json* stored = file.FindJson(key);
    if (!stored)
        return fallback;
    nlohmann::json value = fallback;
    OverlayStored(value, *stored);
    try {
        return value.get<T>();
    } catch (const nlohmann::json::exception&) {
        return fallback;
    }
}

template <class T>
bool SaveRecord(KeyValueFile& file, std::string_view key, const T& record)
{
    return file.SaveJson(key, nlohmann::json(record));
}

} // namespace vorrel

#pragma once

#include "engine/base/enum_names.h"
#include "engine/math/vector.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace vorrel {

/// A value in one of the JSON tables under assets/. Every read checks what it finds, and a mistake throws a FatalError
/// that names the file and the field: `tables/enemies.json: EnemyList[3].Durability: expected a number`.
class DataNode {
public:
    static DataNode Load(std::string_view assetPath);
    static DataNode Parse(std::string_view text, std::string fileName);

    bool Has(std::string_view field) const;

    /// A field that must be there.
    DataNode operator[](std::string_view field) const;

    std::vector<DataNode> Items() const;

    /// The names of an object's fields, in alphabetical order.
    std::vector<std::string> Fields() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    std::string AsString() const;

    /// An enumerator, by name.
    template <class E>
    E AsEnum() const
    {
        if (const std::optional<E> value = ParseEnum<E>(AsString()))
            return *value;
        Reject("unknown name \"" + AsString() + "\"");
    }

    /// For the checks that only the reader can make.
    [[noreturn]] void Reject(std::string_view problem) const;

private:
    DataNode Child(const nlohmann::json& child, std::string childPath) const;

    std::shared_ptr<const nlohmann::json> value; ///< Keeps the whole document alive.
    std::string file;
    std::string path;
};

} // namespace vorrel

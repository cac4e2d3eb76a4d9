/*
 * Wraps a parsed JSON document in nodes that each know their file and their path within it. Parse
 * makes the root, and the field and list accessors make child nodes through Child, extending the
 * path as they go down. The typed reads check the JSON type before converting, and failures end in
 * Reject, which builds the message from file and path.
 */
#include "engine/storage/data_node.h"

#include "engine/base/fatal_error.h"
#include "engine/storage/assets.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace vorrel {

DataNode DataNode::Load(std::string_view assetPath)
{
    return Parse(ReadAsset(assetPath), std::string(assetPath));
}

DataNode DataNode::Parse(std::string_view text, std::string fileName)
{
    DataNode root;
    root.file = std::move(fileName);
    try {
        root.value = std::make_shared<nlohmann::json>(nlohmann::json::parse(text));
    } catch (const nlohmann::json::exception& error) {
        const std::string_view message = error.what();
        // The library's messages start with an identifier in square brackets; only the text after
        // it is kept.
        root.Reject(message.substr(message.find("] ") + 2));
    }
    return root;
}

bool DataNode::Has(std::string_view field) const
{
    // Also false when this value is not an object, so operator[] then reports the field as
    // missing.
    return value->contains(field);
}

DataNode DataNode::operator[](std::string_view field) const
{
    if (!Has(field))
        Reject(fmt::format("the field \"{}\" is missing", field));
    // The dot is left out at the root: "EnemyList" has none before it, while "Durability" under
    // "EnemyList[3]" gives "EnemyList[3].Durability".
    return Child(*value->find(field), fmt::format("{}{}{}", path, path.empty() ? "" : ".", field));
}

std::vector<DataNode> DataNode::Items() const
{
    if (!value->is_array())
        Reject("expected a list");
    std::vector<DataNode> items;
    // The size before the insertion is the index of the item being added, so the first one is [0].
    for (const nlohmann::json& item : *value)
        items.push_back(Child(item, fmt::format("{}[{}]", path, items.size())));
    return items;
}

std::vector<std::string> DataNode::Fields() const
{
    if (!value->is_object())
        Reject("expected an object");
    std::vector<std::string> names;
    for (const auto& item : value->items())
        names.push_back(item.key());
    return names;
}

bool DataNode::AsBool() const
{
    if (!value->is_boolean())
        Reject("expected true or false");
    return value->get<bool>();
}

int DataNode::AsInt() const
{
    // Converting to int can wrap, and the comparison with the double finds that: 4294967297 would
    // become 1, which differs. A number written as 3.0 is a float to the parser and is rejected as
    // well.
    if (!value->is_number_integer() || value->get<int>() != value->get<double>())
        Reject("expected a whole number");
    return value->get<int>();
}

float DataNode::AsFloat() const
{
    // Whole numbers are accepted too. The range is checked as a double, since a value such as 1e39
    // does not fit a float.
    if (!value->is_number() || std::abs(value->get<double>()) > std::numeric_limits<float>::max())
        Reject("expected a number");
    return value->get<float>();
}

std::string DataNode::AsString() const
{
    if (!value->is_string())
        Reject("expected a text");
    return value->get<std::string>();
}

void DataNode::Reject(std::string_view problem) const
{
    throw FatalError(fmt::format("{}: {}{}{}", file, path, path.empty() ? "" : ": ", problem));
}

DataNode DataNode::Child(const nlohmann::json& child, std::string childPath) const
{
    DataNode node;
    // Points at the child but shares ownership of the document, so a node stays valid after the
    // root is gone.
    node.value = {value, &child};
    node.file = file;
    node.path = std::move(childPath);
    return node;
}

} // namespace vorrel

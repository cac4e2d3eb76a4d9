/*
 * Checks that reading malformed JSON through DataNode throws a FatalError whose message leads with
 * the file name and, once the text parses, the path to the faulty field.
 */
#include "engine/storage/data_node.h"

#include "engine/base/fatal_error.h"

#include <gmock/gmock.h>

namespace vorrel {
namespace {

enum class Fruit { Apple, Pear };

TEST(DataNode, AMistakeNamesTheFileAndTheField)
{
    const auto read = [](std::string_view text) {
        for (const DataNode& row : DataNode::Parse(text, "fruit.json")["rows"].Items()) {
            row["kind"].AsEnum<Fruit>();
            row["count"].AsInt();
        }
    };
    // Sound rows must pass without a throw, or the failures below would prove little.
    read(R"({"rows": [{"kind": "Pear", "count": 2}]})");

    // Each text gets one stage further than the last: syntax, list, missing field, enum name,
    // number.
    for (const auto& [text, message] : std::initializer_list<std::pair<const char*, const char*>>{
             {R"({"rows": [)", "fruit.json: parse error at line 1"},
             {R"({"rows": 1})", "fruit.json: rows: expected a list"},
             {R"({"rows": [7]})", "fruit.json: rows[0]: the field \"kind\" is missing"},
             {R"({"rows": [{"kind": "Plum"}]})", "fruit.json: rows[0].kind: unknown name \"Plum\""},
             {R"({"rows": [{"kind": "Apple", "count": 1.5}]})", "fruit.json: rows[0].count: expected a whole number"},
         }) {
        EXPECT_THAT([&] { read(text); }, testing::ThrowsMessage<FatalError>(testing::StartsWith(message)));
    }
}

} // namespace
} // namespace vorrel

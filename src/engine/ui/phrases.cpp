#include "engine/ui/phrases.h"

#include "engine/scene/world.h"
#include "engine/storage/data_node.h"

#include <map>

namespace vorrel {
namespace {

struct PhraseBook : Service {
    DataNode table = DataNode::Load("text/en.json");
    std::map<std::string, std::string, std::less<>> known;
};

} // namespace

const std::string& Phrase(std::string_view key)
{
    auto& book = World::Get<PhraseBook>();
    auto found = book.known.find(key);
    if (found == book.known.end())
        found = book.known.emplace(key, book.table[key].AsString()).first;
    return found->second;
}

} // namespace vorrel

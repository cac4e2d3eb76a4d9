/*
 * Finds the interface's words in JSON tables and remembers each answer. One shared PhraseBook
 * holds the English table, a table for another language when one is chosen, and the phrases asked
 * for so far. Phrase fills that cache as it goes, and SetPhraseLanguage swaps the table and
 * empties it.
 */
#include "engine/ui/phrases.h"

#include "engine/scene/world.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_node.h"

#include <map>
#include <optional>

namespace vorrel {
namespace {

constexpr std::string_view fallbackLanguage = "en";

std::string TablePath(std::string_view language)
{
    return "text/" + std::string(language) + ".json";
}

struct PhraseBook : Service {
    DataNode fallback = DataNode::Load(TablePath(fallbackLanguage));
    std::string language{fallbackLanguage};
    std::optional<DataNode> chosen; ///< Empty for English.
    std::map<std::string, std::string, std::less<>> known;
};

} // namespace

// The result refers to a map node, which stays put as others are added, so it holds until the
// language changes.
const std::string& Phrase(std::string_view key)
{
    auto& book = World::Get<PhraseBook>();
    auto found = book.known.find(key);
    if (found == book.known.end()) {
        const DataNode& table = book.chosen && book.chosen->Has(key) ? *book.chosen : book.fallback;
        found = book.known.emplace(key, table[key].AsString()).first;
    }
    return found->second;
}

bool SetPhraseLanguage(std::string_view language)
{
    auto& book = World::Get<PhraseBook>();
    if (language == book.language)
        return true;
    // The language becomes part of a file name, so "../en" is refused before the disk is asked.
    if (language.find_first_of("/\\.") != std::string_view::npos ||
        !std::filesystem::is_regular_file(AssetFolder() / TablePath(language)))
        return false;
    // Loading comes first: if it throws, the old table, language and cache are all still in place.
    book.chosen = language == fallbackLanguage ? std::nullopt : std::optional(DataNode::Load(TablePath(language)));
    book.language = language;
    book.known.clear();
    return true;
}

const std::string& PhraseLanguage()
{
    return World::Get<PhraseBook>().language;
}

} // namespace vorrel

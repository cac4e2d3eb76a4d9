/*
 * Links a language's offered name, its index and the code of its text table. Both forms of
 * SetLanguage end in Code, whose empty result for a bad index leaves the current language in
 * place.
 */
#include "game/core/language_utility.h"

#include "engine/ui/phrases.h"

#include <algorithm>

namespace vorrel {
namespace {

// Must keep the order of LanguageList: index 1 is "ja" here and 日本語 there. A forgotten entry would
// still compile, as an empty code.
constexpr std::array<std::string_view, LanguageUtility::LanguageList.size()> codes{
    "en", "ja", "zh-Hant", "zh-Hans", "ko", "vi", "id", "hi", "th",
};

} // namespace

std::string_view LanguageUtility::Code(int index)
{
    return index >= 0 && index < int(codes.size()) ? codes[std::size_t(index)] : std::string_view();
}

int LanguageUtility::IndexOf(std::string_view name)
{
    const auto found = std::ranges::find(LanguageList, name);
    return found == LanguageList.end() ? -1 : int(found - LanguageList.begin());
}

void LanguageUtility::SetLanguage(int index)
{
    if (const std::string_view code = Code(index); !code.empty())
        SetPhraseLanguage(code);
}

void LanguageUtility::SetLanguage(std::string_view name)
{
    SetLanguage(IndexOf(name));
}

} // namespace vorrel

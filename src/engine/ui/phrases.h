#pragma once

#include <string>
#include <string_view>

namespace vorrel {

/// The interface's words for a key such as "death.retry", in the chosen language, from assets/text/<language>.json.
/// A key that the language lacks falls back on English; a key that English lacks throws a FatalError.
const std::string& Phrase(std::string_view key);

/// A language code such as "en" or "zh-Hans". False, with the language unchanged, when there is no table for it.
bool SetPhraseLanguage(std::string_view language);
const std::string& PhraseLanguage();

} // namespace vorrel

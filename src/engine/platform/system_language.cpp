/*
 * Takes the player's language from the environment, or from SDL when none of three variables has
 * text, and brings either to one form.
 */
#include "engine/platform/system_language.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace vorrel {
namespace {

std::string Normalised(std::string code)
{
    code = code.substr(0, code.find_first_of(".@")); // "ja_JP.UTF-8" or "sr@latin"
    std::ranges::replace(code, '_', '-');
    // Passing a negative char to tolower is undefined, hence the unsigned parameter.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return code.empty() || code == "c" || code == "posix" ? "en" : code;
}

} // namespace

std::string SystemLanguage()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable with text decides: LC_ALL=C gives "en" without a look at LANG.
        if (value && *value)
            return Normalised(value);
    }
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string code = locales[0].language ? locales[0].language : "";
        // "zh" and "TW" join to "zh-TW", which Normalised turns into "zh-tw".
        if (locales[0].language && locales[0].country)
            code += std::string("-") + locales[0].country;
        SDL_free(locales);
        return Normalised(code);
    }
    return "en";
}

} // namespace vorrel

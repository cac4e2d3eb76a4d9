/*
 * Passes addresses to SDL's opener, and joins SDL's first preferred language and country into one
 * code.
 */
#include "engine/platform/system_links.h"

#include "engine/base/log.h"

#include <SDL.h>

namespace vorrel {

bool SystemLinks::OpenWithSystem(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    LogWarning("cannot open {}: {}", url, SDL_GetError());
    return false;
}

std::string PreferredLocale()
{
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string locale = "en";
    if (locales && locales[0].language) {
        locale = locales[0].language;
        if (locales[0].country)
            locale += std::string("_") + locales[0].country;
    }
    // The list owns its strings, so it is freed only after they have been copied into the locale.
    SDL_free(locales);
    return locale == "C" || locale == "POSIX" ? "en" : locale;
}

} // namespace vorrel

/*
 * Lets an address through to SDL only after checking its scheme and characters, and logs a refusal
 * and a failed opening differently.
 */
#include "engine/platform/web_address.h"

#include "engine/base/log.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace vorrel {

bool IsWebAddress(std::string_view address)
{
    const bool hasScheme = address.starts_with("https://") || address.starts_with("http://");
    // Read as unsigned, so that bytes above 0x7F, as in UTF-8, pass instead of counting as
    // negative.
    const bool isPrintable = std::ranges::all_of(address, [](unsigned char c) { return c > ' ' && c != 0x7F; });
    return hasScheme && isPrintable && address.size() > std::string_view("https://").size();
}

bool OpenWebAddress(std::string_view address)
{
    if (!IsWebAddress(address)) {
        LogWarning("Not a web address: {}", address);
        return false;
    }
    // SDL wants a null at the end, which a string_view need not have.
    if (SDL_OpenURL(std::string(address).c_str()) != 0) {
        LogWarning("The browser could not be asked to open {}: {}", address, SDL_GetError());
        return false;
    }
    return true;
}

} // namespace vorrel

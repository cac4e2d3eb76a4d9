#pragma once

#include "engine/scene/world.h"

#include <functional>
#include <string>

namespace vorrel {

/// What the game asks of the desktop it runs on.
struct SystemLinks : Service {
    /// Hands an address to the system's own opener, with no shell between. False when it could not.
    std::function<bool(const std::string& url)> openUrl = OpenWithSystem;

    static bool OpenWithSystem(const std::string& url);
};

inline bool OpenUrl(const std::string& url)
{
    return World::Get<SystemLinks>().openUrl(url);
}

/// The user's first language and region, such as "zh_CN" or "en"; "en" when the system does not say.
std::string PreferredLocale();

} // namespace vorrel

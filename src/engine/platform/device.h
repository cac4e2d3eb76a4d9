#pragma once

#include "engine/scene/world.h"

#include <string>

namespace vorrel {

/// What the game runs on. Fixed at start-up.
struct DeviceProfile : Service {
    /// How the platform knows the game.
    static constexpr const char* applicationId = "com.vorrel.game";

    bool isPhone = false;
    std::string name;
    std::string model;
};

inline DeviceProfile& Device()
{
    return World::Get<DeviceProfile>();
}

} // namespace vorrel

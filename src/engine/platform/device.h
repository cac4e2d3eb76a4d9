#pragma once

#include "engine/scene/world.h"

#include <string>

namespace vorrel {

/// What the game runs on. Fixed at start-up.
struct DeviceProfile : Service {
    bool isPhone = false;
    std::string name;
    std::string model;
};

inline DeviceProfile& Device()
{
    return World::Get<DeviceProfile>();
}

} // namespace vorrel

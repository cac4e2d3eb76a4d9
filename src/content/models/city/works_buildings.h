#pragma once

#include "content/models/city/structure.h"

namespace vorrel::models {

/// 34 m by 16. Its windows and its lightning bolt glow, so that a material's `glowStrength` can switch it off.
Structure PowerPlant();

Structure Warehouse(const Color& wall, std::string_view sign); ///< 16 m by 20.
Structure Hangar();                                            ///< 20 m by 18, open at the front.
Structure ControlTower();
Structure OilTank();
Structure Windsock();

} // namespace vorrel::models

#pragma once

#include "content/models/city/structure.h"

namespace vorrel::models {

Structure TownHall();      ///< 19 m by 12, with a clock tower.
Structure PoliceStation(); ///< 16 m by 12.
Structure FireStation();   ///< 17 m by 12.
Structure School();        ///< 34 m by 12.
Structure Lighthouse();

} // namespace vorrel::models

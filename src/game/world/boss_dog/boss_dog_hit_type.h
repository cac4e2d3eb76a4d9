#pragma once

namespace vorrel {

/// Which part of the dog boss a destructible is. The numbers are fixed, and 1 is not one.
enum class BossDogHitType { Other = 0, Sheep = 2, Dog = 3, PoliceCarR = 4, PoliceCarL = 5 };

} // namespace vorrel

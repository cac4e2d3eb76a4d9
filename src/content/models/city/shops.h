#pragma once

#include "content/models/city/structure.h"

namespace vorrel::models {

/// Every building of a terrace fits a square lot of this size.
constexpr float terraceLot = 9.0f;

Structure Bakery();

/// Shops of every other trade, each with its sign, awning and window display.
std::vector<Structure> Shops();

/// Flats that stand in a terrace with the shops.
std::vector<Structure> TownHouses();

} // namespace vorrel::models

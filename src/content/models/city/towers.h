#pragma once

#include "content/models/city/structure.h"

/// High-rises, none more than 17 m across. Every one has a roof to stand on.
namespace vorrel::models {

/// Rows of windows between ledges, under a billboard.
Structure OfficeTower(const Color& wall, const Color& trim, int floorsBetweenLedges, std::string_view billboard);

/// A curtain of glass between white piers, with a mast.
Structure GlassTower(const Color& glass, int floors);

/// Steps back twice on its way to a spire.
Structure SpireTower(const Color& wall, const Color& crown);

/// A banded drum under a wide viewing deck.
Structure RoundTower(const Color& band, int floors);

/// Balconies on every floor.
Structure HotelTower(const Color& wall, const Color& trim);

/// Coloured boxes, each pushed a little off the one below.
Structure StackedTower();

/// Terraces that step up from the front, joined by ladders, with ledges round their corners. Its left wall is blank.
Structure ClimbingTower();

} // namespace vorrel::models

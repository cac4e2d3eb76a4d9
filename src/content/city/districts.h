#pragma once

#include "content/city/layout.h"

/// The present-day city, part by part.
namespace vorrel::city {

/// The streets, the sea, the beaches and the promenades along them.
Layout SeafrontLayout();

Layout SquareLayout();
Layout TowersLayout();
Layout HighStreetLayout();
Layout HomesLayout();
Layout SchoolLayout();
Layout ParkLayout();
Layout FarmLayout();
Layout WorksLayout();
Layout ArenaLayout();

/// A round pad edged with hazard stripes, under a plate or a landing place; its stripes take the coat above.
void PaintPad(GroundPainter& paint, const Place& place, float radius, const Color& floor, int coat = 2);

} // namespace vorrel::city

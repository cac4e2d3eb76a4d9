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

} // namespace vorrel::city

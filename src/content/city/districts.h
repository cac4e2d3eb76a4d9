#pragma once

#include "content/city/layout.h"

/// The present-day city, part by part.
namespace vorrel::city {

/// The streets, the shore and the sea.
Layout IslandLayout();

} // namespace vorrel::city

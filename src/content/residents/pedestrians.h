#pragma once

#include "engine/scene/catalog.h"
#include "engine/scene/scene.h"

namespace vorrel {

/// "Prefabs/Residents/Walker Human": a townsperson who walks a round of way points and turns its head after the deer.
void RegisterPedestrianTemplates(Catalog& catalog);

/// People walking round the pavements of the school and homes district, some one way and some the other.
void AddPedestrians(Scene& scene);

} // namespace vorrel

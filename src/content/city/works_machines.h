#pragma once

#include "engine/scene/scene.h"

namespace vorrel::city {

/// Machines that keep the works busy: a bucket-wheel digger eating into a gravel heap, its engine rattling, and the
/// tumbling iron rods on the posts behind the time portal.
void AddWorksMachines(Scene& scene);

} // namespace vorrel::city

#pragma once

#include "content/models/city/structure.h"

/// Giant wares, about 4 m across, that stand on shop roofs.
namespace vorrel::models {

void LoafEmblem(StructureBuilder& b);
void IceCreamEmblem(StructureBuilder& b);
void CupEmblem(StructureBuilder& b);
void FishEmblem(StructureBuilder& b);
void DoughnutEmblem(StructureBuilder& b);

} // namespace vorrel::models

#pragma once

#include "content/creatures/deer.h"
#include "engine/scene/catalog.h"
#include "game/player/equipment/vequip_type.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

/// The path of a wearable's pick-up, or the key's.
std::string PickUpPath(VEquipType type);

/// What dropping a worn item leaves, and what a chest can give.
Template PickUpTemplate(VEquipType type);

/// Every pick-up, the projectiles and impacts, and the treasure.
void RegisterEquipmentTemplates(Catalog& catalog);

namespace player {

/// Puts every wearable, hidden, on the deer's head and back, and the wardrobe that wears them.
void AddWearables(VorrelManager& hub, SceneObject& body, const Deer& deer);

} // namespace player
} // namespace vorrel

#pragma once

#include "engine/scene/catalog.h"
#include "engine/scene/scene.h"
#include "game/world/npc/emotion_manager.h"
#include "game/world/npc/npc_type.h"

namespace vorrel {

/// Under these paths: "Prefabs/Residents/Rabbit", ".../Hungry Rabbit", ".../Pupil Rabbit" and so on for each kind;
/// "Prefabs/Feeds/Rabbit" and so on; "Prefabs/Emotions/Love" and so on; "Prefabs/NPC Hit Effect".
void RegisterTownLifeTemplates(Catalog& catalog);

std::string ResidentPath(NPCType kind, std::string_view role = "");
std::string FeedPath(NPCType kind);

/// The managers of the town's characters, with the animals and their food in the park and on the farm, and the pupils
/// who arrive at the school's gate one by one and walk to their desks.
void AddTownLife(Scene& scene);

} // namespace vorrel

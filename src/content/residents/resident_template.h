#pragma once

#include "engine/scene/scene_object.h"
#include "game/world/npc/npc_type.h"

namespace vorrel {

/// What a townsperson or park animal does with itself.
struct ResidentRole {
    bool isHungry = false;                       ///< Goes for food of its kind and eats it, and otherwise stands about.
    CharacterState state = CharacterState::None; ///< For a wanderer: its activity of the day.
    int colourway = 0;                           ///< A person's clothes.
    bool isStill = false; ///< Has no mind of its own: it stands, or walks where its agent is sent.
};

/// A townsperson or an animal of the kind: its body, ragdoll, brain, sounds and the way it tilts on slopes.
void BuildResident(SceneObject& root, NPCType kind, const ResidentRole& role = {});

} // namespace vorrel

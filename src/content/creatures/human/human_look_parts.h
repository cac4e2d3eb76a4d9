#pragma once

#include "game/player/human/character_look_types.h"

namespace vorrel {

/// The bare human in pieces that clothes can hide, all on the bones of `MakeSkeleton(HumanAnatomy())`. Skin is
/// painted white, so that the body's colours tint it.
struct HumanBodyParts {
    MeshPtr head, eyes, torso, arms, hands, legs, feet, underpants;
};

const HumanBodyParts& MakeHumanBodyParts(bool isFemale);

/// Everything that the human can wear, in the numbers that the random look counts on.
struct HumanWardrobe {
    std::vector<Vestiro::HairPreset> hair, beards;
    std::vector<Vestiro::ClothPreset> hats, shirts, pants, shoes, accessories;
};

const HumanWardrobe& MakeHumanWardrobe();

} // namespace vorrel

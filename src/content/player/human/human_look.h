#pragma once

#include "content/creatures/creature.h"
#include "game/player/human/character_customization.h"

namespace vorrel::player {

/// Dresses a human made by AddHuman: its parts, the wardrobe and the limits of a random look, under a "Look" object.
/// The creature's own skin becomes the trunk.
Vestiro::CharacterCustomization& AddHumanLook(const Creature& human, bool isFemale);

/// What the player's human wears until a look of one's own is saved.
Vestiro::CharacterCustomizationSetup FirstLook();

} // namespace vorrel::player

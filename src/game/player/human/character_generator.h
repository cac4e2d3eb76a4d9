#pragma once

#include "game/player/human/character_customization.h"

namespace vorrel::Vestiro {

/// A random look within the character's generator settings. Some items never go to a woman, and some to nobody.
class CharacterGenerator {
public:
    static BodyInfo Generate(CharacterCustomization& character, bool isFemale);
};

} // namespace vorrel::Vestiro

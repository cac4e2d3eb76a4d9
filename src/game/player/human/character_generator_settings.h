#pragma once

#include "game/player/human/character_look_types.h"

namespace vorrel::Vestiro {

struct MinMaxIndex {
    int Min = -1;
    int Max = 0;

    /// From Min to Max − 1, kept within −1..count.
    int GetRandom(int count) const;
};

struct MinMaxColor {
    std::vector<Color> minColors, maxColors; ///< Pairs: a colour is picked between the two of one pair.
};

struct ExcludeIndexes {
    Vestiro::ExcludeItem item;
    int index;
};

/// `ExcludeItem` is taken off when it has `targetIndex` and any of `exclude` is worn, or `exclude` is empty.
struct GeneratorExclude {
    Vestiro::ExcludeItem ExcludeItem;
    int targetIndex;
    std::vector<ExcludeIndexes> exclude;
};

/// The limits of a random look.
struct CharacterGeneratorSettings {
    MinMaxIndex hair, beard, hat, accessory, shirt, pants, shoes;
    MinMaxColor skinColors, eyeColors, hairColors;
    std::vector<GeneratorExclude> excludes;
};

} // namespace vorrel::Vestiro

#pragma once

#include "engine/base/event.h"
#include "game/core/singleton_behaviour.h"
#include "game/world/npc/npc_type.h"

#include <map>

namespace vorrel {

class NPCRoot;

/// How the city thinks of one kind of character.
enum class PopularRank { VeryVeryBad, VeryBad, Bad, Normal, Good, VeryGood, VeryVeryGood };

namespace SaveKey {
/// Kept for the popularity table, which is not saved: it starts afresh in every scene.
constexpr const char* PopulationRating = "PopulationRating";
} // namespace SaveKey

/// The city's opinion of each kind of character. Every change shows on the character it came from: Love for a rise,
/// Trouble otherwise.
class PopularRatingManager : public SceneSingleton<PopularRatingManager, UpdateFromEx, false> {
public:
    Event<NPCType> changed; ///< After every change, with the kind that it was for.

    void AddRating(NPCRoot& npc, int delta);

    /// A kind never rated is given a score of 0.
    int Rating(NPCType kind);
    PopularRank Rank(NPCType kind);

    static PopularRank RankOf(int score);

private:
    std::map<NPCType, int> ratingDict;
};

} // namespace vorrel

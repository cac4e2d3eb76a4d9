/*
 * Keeps one running score for each kind of character, shows a change as an emotion on the
 * character and then announces it. Ranks are not stored but worked out from the score when asked
 * for.
 */
#include "game/world/npc/popular_rating_manager.h"

#include "game/world/npc/emotion_manager.h"
#include "game/world/npc/npc_root.h"

namespace vorrel {
namespace {

/// The lowest score of each rank above the worst.
constexpr std::array<int, 6> rankFloors{-79, -49, -9, 10, 50, 80};

} // namespace

void PopularRatingManager::AddRating(NPCRoot& npc, int delta)
{
    ratingDict[npc.npcType] = Rating(npc.npcType) + delta;
    if (npc.head)
        EmotionManager::PlayEmotion(delta > 0 ? EmotionType::Love : EmotionType::Trouble, *npc.head, false);
    changed(npc.npcType);
}

int PopularRatingManager::Rating(NPCType kind)
{
    return ratingDict.try_emplace(kind, 0).first->second;
}

PopularRank PopularRatingManager::Rank(NPCType kind)
{
    return RankOf(Rating(kind));
}

PopularRank PopularRatingManager::RankOf(int score)
{
    // Counts the floors at or below the score: 10 passes four, which is Good, while 9 passes
    // three, which is Normal.
    return PopularRank(std::ranges::upper_bound(rankFloors, score) - rankFloors.begin());
}

} // namespace vorrel

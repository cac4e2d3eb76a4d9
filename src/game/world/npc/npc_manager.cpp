/*
 * Keeps a list of food for each character type and answers which piece is nearest to a position.
 * Food is entered and removed through NewFeed and EatFeed; the search passes over references that
 * have gone empty.
 */
#include "game/world/npc/npc_manager.h"

#include "game/world/npc/feed.h"

namespace vorrel {

void NPCManager::OnCreated()
{
    SceneSingleton::OnCreated();
    for (int kind = 0; kind < npcTypeCount; ++kind)
        FeedDict.try_emplace(NPCType(kind));
}

Feed* NPCManager::NearestFeed(NPCType type, const Vec3& position) const
{
    const auto list = FeedDict.find(type);
    if (list == FeedDict.end())
        return nullptr;
    Feed* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<Feed>& feed : list->second) {
        if (!feed)
            continue;
        const float distance = Distance(feed->Object().Position(), position);
        if (distance < nearestDistance) {
            nearest = feed.Get();
            nearestDistance = distance;
        }
    }
    // The limit is inclusive. With no food listed, the distance is still infinite and the result
    // null; on a tie the earlier entry wins.
    return nearestDistance <= FeedDistance ? nearest : nullptr;
}

void NPCManager::NewFeed(Feed& feed)
{
    FeedDict[feed.type].emplace_back(feed);
}

void NPCManager::EatFeed(Feed& feed)
{
    std::vector<Ref<Feed>>& list = FeedDict[feed.type];
    const auto found = std::ranges::find(list, Ref<Feed>(feed));
    if (found != list.end())
        list.erase(found);
}

} // namespace vorrel

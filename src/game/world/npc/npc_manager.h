#pragma once

#include "game/core/singleton_behaviour.h"
#include "game/world/npc/npc_type.h"

#include <map>

namespace vorrel {

class Feed;

/// The food that lies about for each kind of character, and which of it is nearest to someone hungry.
class NPCManager : public SceneSingleton<NPCManager, UpdateFromEx, false> {
public:
    static constexpr float FeedDistance = 20.0f; ///< Metres: food further off goes unnoticed.

    /// One list for every kind, in the order of registration.
    std::map<NPCType, std::vector<Ref<Feed>>> FeedDict;

    /// Of that kind, within FeedDistance, or null; of two at one distance the earlier. Food that was destroyed
    /// without being eaten up is passed over.
    Feed* NearestFeed(NPCType type, const Vec3& position) const;

    void NewFeed(Feed& feed);
    void EatFeed(Feed& feed);

protected:
    void OnCreated() override;
};

} // namespace vorrel

#pragma once

#include "game/core/update_from_ex.h"
#include "game/player/combat/effect_type.h"
#include "game/world/enemies/enemy_type.h"

#include <vector>

namespace vorrel {

/// Sends a stage's enemies in groups: the first as the stage starts, and each next one once no more than a few of
/// the police still stand. The members of a group come one after another, so that a player meets them a few at a
/// time instead of all of them at once.
class EnemyArrivals : public UpdateFromEx {
public:
    struct Arrival {
        Ref<SceneObject> place;
        EnemyType kind = EnemyType::Sheep;
        int count = 1;
    };

    std::vector<std::vector<Arrival>> groups;
    int nextWhenStanding = 2; ///< The next group comes once this many police or fewer still stand.
    float spacing = 0.0f;     ///< Game seconds between the members of a group.
    /// Metres from the deer within which nobody arrives. A member whose post is nearer, or out of the camera's
    /// picture, takes the stage's nearest post that is clear and in the picture. 0 keeps every post.
    float clearance = 0.0f;
    EffectType arrivalEffect = EffectType::None; ///< Plays where each member comes, so that a player sees it come.

    /// Whether every member of every group has come.
    bool IsDone() const { return group >= groups.size(); }
    std::size_t GroupsStarted() const { return member > 0 ? group + 1 : group; }

    void UpdateMe() override;

private:
    const SceneObject* PlaceFor(const SceneObject& post) const;

    std::size_t group = 0;  ///< The one that is coming, or the next.
    std::size_t member = 0; ///< Of that group, the next to come.
    float nextAt = 0.0f;    ///< Game time when the next member of a started group comes.
};

} // namespace vorrel

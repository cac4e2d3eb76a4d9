#include "game/world/enemy_arrivals.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "game/core/spawn_parent_manager.h"
#include "game/player/combat/effect_manager.h"
#include "game/player/vorrel_manager.h"
#include "game/world/enemy_manager.h"

#include <algorithm>

namespace vorrel {
namespace {

bool IsInPicture(const Vec3& point)
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return true;
    const Vec3 onScreen = camera->WorldToScreen(point);
    const Vec2 screen = Screen().Size();
    return onScreen.z > 0.0f && onScreen.x >= 0.0f && onScreen.x <= screen.x && onScreen.y >= 0.0f &&
           onScreen.y <= screen.y;
}

float FlatDistance(const Vec3& a, const Vec3& b)
{
    return Length(Vec2(a.x - b.x, a.z - b.z));
}

constexpr float elbowRoom = 3.0f; ///< Metres about a post within which another of the police makes it crowded.

bool IsCrowded(const Vec3& place)
{
    const SpawnParentManager* parents = SpawnParentManager::Instance();
    if (!parents || !parents->Enemies)
        return false;
    return std::ranges::any_of(parents->Enemies->Children(), [&](const SceneObject* enemy) {
        return FlatDistance(enemy->Position(), place) < elbowRoom;
    });
}

} // namespace

const SceneObject* EnemyArrivals::PlaceFor(const SceneObject& post) const
{
    if (clearance <= 0.0f || !VorrelManager::Instance())
        return &post;
    const Vec3 deer = VorrelManager::VPosition();
    // Clear of the deer first, then in the picture, then with room to stand, then nearest to the post it was meant
    // for: members that give way spread over the posts instead of piling onto one.
    const auto rank = [&](const SceneObject& place) {
        const bool isClear = FlatDistance(place.Position(), deer) >= clearance;
        return std::pair{int(!isClear) * 4 + int(!IsInPicture(place.Position())) * 2 + int(IsCrowded(place.Position())),
                         isClear ? Distance(place.Position(), post.Position()) : -FlatDistance(place.Position(), deer)};
    };
    const SceneObject* best = &post;
    auto bestRank = rank(post);
    for (const std::vector<Arrival>& each : groups) {
        for (const Arrival& other : each) {
            if (other.place && rank(*other.place) < bestRank) {
                best = other.place.Get();
                bestRank = rank(*best);
            }
        }
    }
    return best;
}

void EnemyArrivals::UpdateMe()
{
    EnemyManager* enemies = EnemyManager::Instance();
    while (enemies && !IsDone()) {
        const std::vector<Arrival>& coming = groups[group];
        if (member == 0) {
            if (group > 0 && enemies->EnemyCount > nextWhenStanding)
                return;
        } else if (Time().Now() < nextAt && enemies->EnemyCount > 0) {
            return; // With nobody left standing the next comes at once, so the stage never stands empty.
        }
        if (member < coming.size()) {
            const Arrival& arrival = coming[member];
            if (const SceneObject* place = arrival.place ? PlaceFor(*arrival.place) : nullptr) {
                enemies->EnemySpawn(*place, arrival.kind, arrival.count);
                if (arrivalEffect != EffectType::None)
                    EffectManager::EffectPlay(arrivalEffect, place->Position());
            }
            nextAt = Time().Now() + spacing;
        }
        if (++member >= coming.size()) {
            member = 0;
            ++group;
        } else if (spacing > 0.0f) {
            return;
        }
    }
}

} // namespace vorrel

#include "game/player/camera/boss_in_view.h"

#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/time/clock.h"
#include "game/player/camera/vfree_look_camera.h"
#include "game/player/neck/head_controller.h"
#include "game/player/vorrel_manager.h"
#include "game/world/enemies/enemy_controller.h"

namespace vorrel {
namespace {

/// How far from the middle of the picture, in parts of its half: 1 at its edge, more beyond, and more than any edge
/// behind the camera.
float OffMiddle(const Vec3& seen)
{
    if (seen.z <= 0.0f)
        return std::numeric_limits<float>::max();
    const Vec2 fromMiddle = glm::abs(Vec2(seen) * 2.0f - 1.0f);
    return std::max(fromMiddle.x, fromMiddle.y);
}

/// Swinging, riding, carrying or posing, the player steers the view on purpose; dead, nothing is left to fight.
bool MayTurnTheView(const VorrelManager& hub)
{
    if (!VorrelManager::StateEquals(VSTATE::Normal) && !VorrelManager::StateEquals(VSTATE::Ragdoll) &&
        !VorrelManager::StateEquals(VSTATE::Human))
        return false;
    return hub.VorrelCamera && (!hub.HeadControllerScript || !hub.HeadControllerScript->IsStuck());
}

} // namespace

Vec3 SeenPoint(const EnemyController& enemy)
{
    return enemy.HPBarAndRagdollPosition ? enemy.HPBarAndRagdollPosition->Position() : enemy.Object().Position();
}

void BossInView::UpdateMe()
{
    // Walking, the player has somewhere to go: a view that turned would bend the walk round toward the boss.
    if (VorrelManager::MoveInput() != Vec2())
        lastWalkTime = Time().Now();
    const VorrelManager* hub = VorrelManager::Instance();
    const EnemyController* boss = hub && Time().Scale() > 0.0f && MayTurnTheView(*hub) ? NearestBoss() : nullptr;
    const float still = std::min(look ? look->SecondsSinceLook() : 0.0f, Time().Now() - lastWalkTime);
    if (!boss || still < tuning.waitAfterLook) {
        isFinding = false;
        return;
    }
    const Vec3 point = SeenPoint(*boss);
    const float offMiddle = OffMiddle(hub->VorrelCamera->WorldToViewport(point));
    isFinding = isFinding ? offMiddle > tuning.foundWithin : offMiddle > tuning.lostBeyond;
    if (isFinding)
        look->TurnToward(point, Damping(tuning.easing, Time().Delta()), tuning.fastest * Time().Delta());
}

const EnemyController* BossInView::NearestBoss() const
{
    const Vec3 deer = VorrelManager::VPosition();
    const EnemyController* nearest = nullptr;
    float nearestDistance = tuning.reach;
    for (const EnemyController* enemy : FindAll<EnemyController>()) {
        if (!enemy->isBoss || enemy->HP <= 0.0f || enemy->IsHarmony)
            continue;
        if (const float distance = Distance(SeenPoint(*enemy), deer); distance < nearestDistance) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace vorrel

/*
 * Turns a shot's first contact into one strike, after which struck blocks later ones. A solid hit
 * on the player is redirected to the hit box's collider, while a trigger counts only if it carries
 * the hit box tag. Both go through HitPlayer, which may start a flinch, shakes the camera and ends
 * in Strike. The flinch memory is static and so shared by all bullets.
 */
#include "game/world/npc/bullet_impact.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/clock.h"
#include "game/player/camera/camera_shake.h"
#include "game/player/combat/effect_manager.h"
#include "game/player/health/vhitbox.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

void BulletImpact::OnCollisionEnter(const Collision& collision)
{
    if (struck != Struck::Nothing)
        return;
    if (collision.other.Object().GetInParents<VorrelManager>()) {
        const VorrelManager* player = VorrelManager::Instance();
        // Without an instance or a hit box script the hit falls through and is shown as a strike
        // elsewhere.
        if (player && player->VHitboxScript) {
            if (auto* hitbox = player->VHitboxScript->Object().Get<Collider>()) {
                HitPlayer(*hitbox);
                return;
            }
        }
    }
    Strike(collision.point, false);
}

void BulletImpact::OnTriggerEnter(Collider& other)
{
    // Zones and the like are triggers too: only the deer's hit box stops a shot.
    if (struck == Struck::Nothing && other.Object().tag == VHitbox::tag)
        HitPlayer(other);
}

void BulletImpact::HitPlayer(Collider& hitbox)
{
    const Vec3 from = Object().Position();
    const float now = Time().Now();
    // A clock reading below the stored time counts as rested, or a restarted clock would hold
    // flinches back until it caught up. After a flinch at 10.0, a shot at 11.4 starts none and one
    // at 11.5 does.
    const bool isRested = flinched.Get() != &hitbox || now < flinchedAt || now - flinchedAt >= flinchRest;
    if (auto* reaction = hitbox.Object().Get<VHitbox>(); reaction && isRested) {
        reaction->GetDamageReaction(hitbox, from);
        flinched = hitbox;
        flinchedAt = now;
    }
    // Not tied to the rest time, so shots that cause no flinch still shake the camera.
    if (const VorrelManager* player = VorrelManager::Instance(); player && player->CameraShakeScript)
        player->CameraShakeScript->Shake();
    Strike(hitbox.WorldBounds().ClosestPoint(from), true);
}

void BulletImpact::Strike(const Vec3& point, bool isOnPlayer)
{
    struck = isOnPlayer ? Struck::Player : Struck::Elsewhere;
    EffectManager::EffectPlay(isOnPlayer ? onPlayer : elsewhere, point);
    for (const Ref<SceneObject>& look : looks) {
        if (look)
            look->SetActive(false);
    }
    if (auto* slug = Object().Get<MeshRenderer>())
        slug->SetEnabled(false);
    if (auto* collider = Object().Get<Collider>())
        collider->SetEnabled(false);
    if (auto* body = Object().Get<Rigidbody>())
        body->SetKinematic(true);
}

} // namespace vorrel

#include "game/world/npc/gun_fire.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/clock.h"

namespace vorrel {

void GunFire::UpdateMe()
{
    if (!isFire || Time().Now() <= nextTime)
        return;
    Fire();
    nextTime = Time().Now() + fireInterval;
}

void GunFire::Fire()
{
    if (!bulletEffect)
        return;
    SceneObject& bullet = Instantiate(bulletEffect, {.position = Object().Position(), .rotation = Quat()});
    // A muzzle held against the chest would otherwise put every shot into the holder's own body.
    if (shooter) {
        for (Collider* own : bullet.GetAllInChildren<Collider>()) {
            for (Collider* holder : shooter->GetAllInChildren<Collider>())
                own->IgnoreCollision(*holder);
        }
    }
    if (Rigidbody* body = bullet.Get<Rigidbody>())
        body->AddForce(Object().Forward() * bulletSpeed, ForceMode::Force);
}

} // namespace vorrel

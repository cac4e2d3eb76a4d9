/*
 * Ties a particle system's collisions to what they burn: the handler is added on enable and
 * removed on disable, so hits count only between the two.
 */
#include "game/player/equipment/dragon_fire.h"

#include "engine/physics/queries.h"
#include "game/world/destructibles/object_has_health_bar.h"

namespace vorrel {

void BeBeef::LetsBeBeef()
{
    if (beef) {
        beef->SetActive(true);
        // Taken out of its parent so that switching off the cow below cannot hide the beef along
        // with it.
        beef->SetParent(nullptr);
    }
    if (cow)
        cow->SetActive(false);
}

void DragonFire::OnEnabled()
{
    if (auto* fire = Object().Get<ParticleSystem>())
        fire->collided.Add(*this, &DragonFire::Burn);
}

void DragonFire::OnDisabled()
{
    if (auto* fire = Object().Get<ParticleSystem>())
        fire->collided.Remove(*this, &DragonFire::Burn);
}

void DragonFire::Burn(const RaycastHit& hit)
{
    if (!hit.collider)
        return;
    SceneObject& touched = hit.collider->Object();
    if (touched.tag == "Beef") {
        if (auto* cow = touched.Get<BeBeef>())
            cow->LetsBeBeef();
    }
    // Checked whatever the tag, so one object can be both roasted and destroyed.
    if (auto* destructible = touched.Get<ObjectHasHealthBar>())
        destructible->Destroy();
}

} // namespace vorrel

/*
 * Assembles a missile when its object is created, adding each part to that object only if its flag
 * is set. The flags are read once, in OnCreated, so changing one later adds or removes nothing
 * here.
 */
#include "game/mechanisms/missiles/kestro_missile.h"

#include "game/mechanisms/missiles/missile_guidance.h"
#include "game/mechanisms/missiles/missile_lifecycle.h"

namespace vorrel::kestro {

void KestroMissile::OnCreated()
{
    // In this order: the fuse and the collider look for the lifetime part when they are created.
    SceneObject& missile = Object();
    if (m_isActiveDestroyComp)
        missile.Add<DestroyMissile>();
    if (m_isActiveFuseComp)
        missile.Add<Fuse>();
    if (m_isActiveAudioComp)
        missile.Add<CreateAudioObject>();
    if (m_isActiveCollisionComp)
        missile.Add<MissileCollider>();
    if (m_isActiveSearchComp)
        missile.Add<SearchTarget>();
    if (m_isActiveAvoidComp)
        missile.Add<CreateAvoidanceNode>();
    if (m_isActiveOffsetComp)
        missile.Add<Offset>();
    if (m_isActiveMovementComp)
        missile.Add<Movement>();
    if (m_isActiveEffectComp)
        missile.Add<CreateEffect>();
    if (m_isActiveEventComp)
        missile.Add<EventSender>();
}

// Looks for the missile on the object this part itself sits on. A derived class that overrides
// OnCreated must call this one to have parent filled in.
void KestroMissileBase::OnCreated()
{
    parent = Object().Get<KestroMissile>();
}

} // namespace vorrel::kestro

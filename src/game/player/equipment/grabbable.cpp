/*
 * Decides whether a body may be picked up and passes the start and end of a grab on to its enemy,
 * if it has one. The two weapons wrap those calls with their own models, sounds and physics.
 */
#include "game/player/equipment/grabbable.h"

#include "game/audio/sound_manager.h"
#include "game/world/enemies/enemy_controller.h"

namespace vorrel {

bool Grabbable::CanGrab() const
{
    if (!isForHands)
        return false;
    const EnemyController* enemy = _enemyController.Get();
    if (!enemy)
        return true;
    if (enemy->IsHarmony)
        return false;
    // A living enemy can be taken only while nobody holds it; at 0 HP or below the Grabbed flag no
    // longer matters.
    return enemy->HP <= 0.0f || !enemy->Grabbed;
}

void Grabbable::GrabbedStart()
{
    if (EnemyController* enemy = _enemyController.Get())
        enemy->GrabbedStart();
}

void Grabbable::GrabbedFinish()
{
    if (EnemyController* enemy = _enemyController.Get())
        enemy->GrabbedFinish();
}

void Katana::GrabbedStart()
{
    SoundManager::PlaySound(SoundIndex::KatanaGrab);
    if (katana)
        katana->SetActive(false);
    Grabbable::GrabbedStart();
    if (effect)
        effect->SetActive(false);
}

void Katana::GrabbedFinish()
{
    if (katana)
        katana->SetActive(true);
    Grabbable::GrabbedFinish();
    if (effect)
        effect->SetActive(true);
}

void Lightsaber::OnCreated()
{
    // With useKinematic off, none of these methods touches the body's own setting.
    if (rigidbody && useKinematic)
        rigidbody->SetKinematic(true);
    // The field of the same name hides the enum inside the class, hence the qualified name.
    GrabType = vorrel::GrabType::Lightsaber;
}

void Lightsaber::GrabbedStart()
{
    if (rigidbody && useKinematic)
        rigidbody->SetKinematic(false);
    SoundManager::PlaySound(SoundIndex::LightsaberGrab);
    if (light)
        light->SetActive(false);
    Grabbable::GrabbedStart();
}

void Lightsaber::GrabbedFinish()
{
    if (rigidbody && useKinematic)
        rigidbody->SetKinematic(false);
    if (light)
        light->SetActive(true);
    Grabbable::GrabbedFinish();
}

} // namespace vorrel

/*
 * Runs the armless body from its first frame to the ragdoll it leaves behind. A timer leads to
 * StartSpinning, which turns on the rotation, the sound and the hit collider together, and Die
 * turns the same three off. The body then stays until its model's animation sends _ChangeRagdoll,
 * which BossDogOnlyChild hands on to ChangeRagdoll.
 */
#include "game/world/boss_dog/boss_dog_only.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/core/spawn_parent_manager.h"
#include "game/world/boss_dog/dog_sounds.h"
#include "game/world/enemies/enemy_hit_collider_special.h"
#include "kits/auto_rotate/auto_rotate.h"
#include "kits/behaviour_graph/behaviour_graph.h"

namespace vorrel {

void BossDogOnly::OnFirstFrame()
{
    if (SpawnParentManager* nodes = SpawnParentManager::Instance(); nodes && nodes->Enemies)
        Object().SetParent(nodes->Enemies.Get());
    After(Seconds{spinWait}, [this] { StartSpinning(); });
}

void BossDogOnly::StartSpinning()
{
    // The timer from OnFirstFrame is not cancelled by Die, so a body broken during the wait would
    // otherwise start to spin after its death.
    if (isDead)
        return;
    isSpinning = true;
    if (autoRotate)
        autoRotate->SetEnabled(true);
    if (animator)
        animator->SetTrigger("Rotate");
    if (hitCollider)
        hitCollider->IsActive = true;
    if (rotateSound)
        rotateSound->Play();
}

void BossDogOnly::Die()
{
    // Only the first call gets through, so the "Dead" trigger and the graph's jump happen once.
    if (std::exchange(isDead, true))
        return;
    isSpinning = false;
    if (autoRotate)
        autoRotate->SetEnabled(false);
    if (animator)
        animator->SetTrigger("Dead");
    if (hitCollider)
        hitCollider->IsActive = false;
    if (rotateSound)
        rotateSound->Stop();
    if (behaviourGraph)
        behaviourGraph->Jump("Dead");
}

void BossDogOnly::ChangeRagdoll()
{
    // The body is inactive once its ragdoll is out, so a repeated animation event does not leave a
    // second one.
    if (!Object().IsActive())
        return;
    if (ragdollPrefab)
        Instantiate(ragdollPrefab, {Object().Position(), Object().Rotation()});
    Object().SetActive(false);
}

void BossDogOnlyChild::OnFirstFrame()
{
    if (auto* animator = Object().Get<Animator>()) {
        // Clip events arrive by name. Voice lines are passed to the DogSounds found among the
        // parents, with the event's number as the index of the line.
        animator->clipEvent.Add(*this, [this](const AnimationEvent& event) {
            if (event.name == "_ChangeRagdoll")
                _ChangeRagdoll();
            else if (auto* voices = Object().GetInParents<DogSounds>(); voices && event.name == "_DogVoicePlay")
                voices->_DogVoicePlay(event.number);
        });
    }
}

void BossDogOnlyChild::_ChangeRagdoll()
{
    if (bossDogOnly)
        bossDogOnly->ChangeRagdoll();
}

} // namespace vorrel

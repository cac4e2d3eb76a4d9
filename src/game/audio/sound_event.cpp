/*
 * Forwards the number in a clip's "Sound" event to SoundManager as a slot; without an animator,
 * only direct calls to Play do anything.
 */
#include "game/audio/sound_event.h"

#include "engine/animation/animator.h"
#include "game/audio/sound_manager.h"

namespace vorrel {

void SoundEvent::Play(int i)
{
    SoundManager::PlaySound(SoundIndex(i));
}

void SoundEvent::OnCreated()
{
    if (auto* animator = Object().Get<Animator>())
        animator->clipEvent.Add(*this, &SoundEvent::ClipEvent);
}

void SoundEvent::ClipEvent(const AnimationEvent& event)
{
    if (event.name == "Sound")
        Play(event.number);
}

} // namespace vorrel

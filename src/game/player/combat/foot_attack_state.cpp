/*
 * On entry to the animation state, this runs the effect event picked by effectIndex when the
 * player and that entry exist, then plays the swing sound either way.
 */
#include "game/player/combat/foot_attack_state.h"

#include "game/audio/sound_manager.h"
#include "game/player/attack/vattack.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

void FootAttackState::OnStateEnter(Animator&)
{
    constexpr float pitchSpread = 20.0f;
    if (const VorrelManager* player = VorrelManager::Instance(); player && player->VAttackScript) {
        auto& events = player->VAttackScript->EffectEventList;
        // An index outside the list skips just the effect.
        if (effectIndex >= 0 && effectIndex < std::ssize(events))
            events[effectIndex]();
    }
    SoundManager::PlaySound_PitchRandom(SoundIndex::Swing, pitchSpread);
}

} // namespace vorrel

#pragma once

#include "engine/particles/particle_system.h"
#include "game/audio/random_pitch_player.h"

namespace vorrel {

/// Plays a character's own particles and sounds when its clips raise the event "Effect" with their number.
class AnimationEventEffectsOpt : public Component {
public:
    struct EffectInfo {
        Ref<ParticleSystem> Effect;
        Ref<RandomPitchPlayer> Audio;
    };

    std::vector<EffectInfo> Effects;

    void PlayEffect(int EffectNumber);

protected:
    void OnCreated() override;
};

} // namespace vorrel

#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "game/player/equipment/vequipment.h"

namespace vorrel {

/// Jump boosters: the deer jumps three times as high, the human twice as hard, and the jets fire with each jump.
class VEquip_LA : public VEquipment {
public:
    static constexpr float boostedJump = 21.0f; ///< The locomotion's jump height multiplier while worn.
    static constexpr float plainJump = 7.0f;
    static constexpr float boostedHumanJump = 40.0f; ///< The human's jump power while worn.
    static constexpr float plainHumanJump = 20.0f;

    Ref<ParticleSystem> Jet_R, Jet_L;
    Ref<AudioSource> sfx_exp_boost;
    float waitTime = 0.2f; ///< Seconds from a deer's jump to its jets.
    float coolTime = 1.0f; ///< Seconds that the jets need between two bursts.

    void OnEquip() override;
    void OnUnequip() override;
    void OnJump_Deer();
    void OnJump_Human();

private:
    static void SetJump(float multiplier, float humanPower);
    void JetEffect();

    float lastTime = -1000.0f;
};

/// On the jump states of the deer's and the human's animators: tells the boosters of the jump.
class DeerJumpBehaviour : public AnimatorStateHook {
public:
    bool isHuman = false;

    void OnStateEnter(Animator&) override;

private:
    Ref<VEquip_LA> la;
};

} // namespace vorrel

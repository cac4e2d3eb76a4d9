#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "game/audio/random_pitch_player.h"
#include "game/world/enemies/enemy_type.h"

namespace vorrel {

class SheepMissile;

/// The muscle sheep's attacks, which the events of its animations call by name: it summons sheep, sets out homing
/// missiles, launches them and blows up around itself.
class SheepMuscle : public Component {
public:
    /// Summoning stops at this many enemies, unless a stage sets a cap of its own.
    static constexpr int enemyCap = 50;

    int summonCap = enemyCap;

    Ref<SceneObject> sheepSpawnTransform;
    EnemyType spawnEnemyType = EnemyType::Sheep;
    std::vector<AudioClipPtr> Voices;
    Ref<AudioSource> voice;
    Template sheepMissile;
    std::vector<Ref<SceneObject>> SpawnPositions; ///< Used in turn.
    Ref<ParticleSystem> explosion;
    Ref<RandomPitchPlayer> explosionAudio;
    Ref<Animator> animator; ///< Whose clip events it answers.

    void _SheepSpawn();
    void _SheepSpawn2();
    void _SheepMissileSpawn();
    void _SheepMissileGo();
    void SheepExplosion();

    /// Set out and not yet launched; a missile shot down meanwhile leaves an empty handle.
    const std::vector<Ref<SheepMissile>>& PlacedMissiles() const { return SheepMissiles; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnClipEvent(const AnimationEvent& event);
    void Summon(int sheep);
    void AttackVoice();

    std::vector<Ref<SheepMissile>> SheepMissiles;
    int currentSpawnIndex = 0;
};

} // namespace vorrel

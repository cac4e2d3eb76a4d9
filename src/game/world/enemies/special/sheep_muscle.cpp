/*
 * Carries out the attacks that animation events call by name; events with other names are ignored.
 * Missiles take two events: one places a missile and keeps it in SheepMissiles, the other launches
 * those waiting and empties the list. Summoning goes through EnemyManager and is held back by a
 * cap.
 */
#include "game/world/enemies/special/sheep_muscle.h"

#include "engine/scene/world.h"
#include "game/audio/sound_manager.h"
#include "game/core/spawn_parent_manager.h"
#include "game/player/combat/effect_manager.h"
#include "game/world/enemies/special/sheep_missile.h"
#include "game/world/enemy_manager.h"

namespace vorrel {
namespace {

/// Sheep are counted by the waves' own count, which only the police bring down; other kinds by what stands about.
bool HasRoomFor(EnemyType type, int cap)
{
    if (type == EnemyType::Sheep) {
        const EnemyManager* waves = EnemyManager::Instance();
        return waves && waves->EnemyCount < cap;
    }
    // Without a manager to count by, there is no room and nothing is summoned.
    const SpawnParentManager* parents = SpawnParentManager::Instance();
    return parents && parents->Enemies && int(parents->Enemies->Children().size()) < cap;
}

} // namespace

void SheepMuscle::OnEnabled()
{
    if (animator)
        animator->clipEvent.Add(*this, &SheepMuscle::OnClipEvent);
}

void SheepMuscle::OnDisabled()
{
    if (animator)
        animator->clipEvent.Remove(*this, &SheepMuscle::OnClipEvent);
}

void SheepMuscle::OnClipEvent(const AnimationEvent& event)
{
    // Built once, at the first event, and shared by all instances, which is why it holds member
    // pointers to be called on this.
    static const std::map<std::string, void (SheepMuscle::*)(), std::less<>> operations{
        {"_SheepSpawn", &SheepMuscle::_SheepSpawn},
        {"_SheepSpawn2", &SheepMuscle::_SheepSpawn2},
        {"_SheepMissileSpawn", &SheepMuscle::_SheepMissileSpawn},
        {"_SheepMissileGo", &SheepMuscle::_SheepMissileGo},
        {"SheepExplosion", &SheepMuscle::SheepExplosion},
    };
    if (const auto found = operations.find(event.name); found != operations.end())
        (this->*found->second)();
}

void SheepMuscle::_SheepSpawn()
{
    SoundManager::PlaySound(SoundIndex::SheepSummon);
    Summon(1);
}

void SheepMuscle::_SheepSpawn2()
{
    SoundManager::PlaySound(SoundIndex::SheepSummon);
    AttackVoice();
    // Only plain sheep come in threes; another kind comes singly.
    Summon(spawnEnemyType == EnemyType::Sheep ? 3 : 1);
}

void SheepMuscle::Summon(int sheep)
{
    const SceneObject& place = sheepSpawnTransform ? *sheepSpawnTransform : Object();
    // The cap is tested once for the whole group: at 49 of 50, a request for three still goes
    // through.
    if (EnemyManager* waves = EnemyManager::Instance(); waves && HasRoomFor(spawnEnemyType, summonCap))
        waves->EnemySpawn(place, spawnEnemyType, sheep);
    // Plays even when the cap has held the summons back, so the attack still shows.
    EffectManager::EffectPlay(EffectType::SheepSummon, place.Position());
}

void SheepMuscle::_SheepMissileSpawn()
{
    if (SpawnPositions.empty() || !sheepMissile)
        return;
    // The index keeps counting and is wrapped here: with three positions, the calls use 0, 1, 2
    // and then 0 again.
    const Ref<SceneObject>& point = SpawnPositions[std::size_t(currentSpawnIndex) % SpawnPositions.size()];
    // Moves on before the check for an empty slot, so such a slot costs one missile and does not
    // block the later ones.
    ++currentSpawnIndex;
    if (!point)
        return;
    SceneObject& missile = Instantiate(sheepMissile, {point->Position(), point->Rotation()});
    // Under this parent a missile counts as one of the children in HasRoomFor, and so takes up
    // room when the summoned kind is not Sheep.
    if (const SpawnParentManager* parents = SpawnParentManager::Instance(); parents && parents->Enemies)
        missile.SetParent(parents->Enemies.Get());
    SheepMissiles.emplace_back(missile.GetInChildren<SheepMissile>());
}

void SheepMuscle::_SheepMissileGo()
{
    AttackVoice();
    for (const Ref<SheepMissile>& missile : SheepMissiles) {
        if (missile) // One shot down before its launch has nothing left to launch.
            missile->IsActive = true;
    }
    SheepMissiles.clear();
    SoundManager::PlaySound(SoundIndex::Launch);
}

void SheepMuscle::SheepExplosion()
{
    AttackVoice();
    if (explosion)
        explosion->Play();
    if (explosionAudio)
        explosionAudio->Play();
}

void SheepMuscle::AttackVoice()
{
    // The clip must be set before Play, as one source serves all the voices.
    if (voice && !Voices.empty()) {
        voice->clip = Random().Pick(Voices);
        voice->Play();
    }
}

} // namespace vorrel

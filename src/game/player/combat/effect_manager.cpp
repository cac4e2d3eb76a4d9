/*
 * Spawns effects from the table and keeps them in a queue, oldest first, to limit how many live at
 * once. Both EffectPlay versions only build a placement for Play, which makes room, looks the row
 * up, then spawns the particles and plays the sound.
 */
#include "game/player/combat/effect_manager.h"

#include "engine/scene/world.h"
#include "game/audio/sound_manager.h"
#include "game/core/data_asset_registry.h"
#include "game/core/table_row.h"
#include "game/player/combat/effect_data.h"

#include <deque>

namespace vorrel {
namespace {

constexpr float pitchSpread = 10.0f; // Percent.

struct SpawnedEffects : Service {
    std::deque<Ref<SceneObject>> aliveVFX; ///< Oldest first, with those that have ended by themselves.
};

} // namespace

void EffectManager::EffectPlay(EffectType effectType, const Vec3& point, bool isPrefabRotation)
{
    // An empty rotation leaves the template's own in place.
    Play(effectType, {.position = point, .rotation = isPrefabRotation ? std::nullopt : std::optional(Quat())});
}

void EffectManager::EffectPlay(EffectType effectType, const Vec3& point, const Quat& quaternion)
{
    Play(effectType, {.position = point, .rotation = quaternion});
}

void EffectManager::Play(EffectType effectType, const Placement& placement)
{
    if (!Instance())
        return;
    if (const auto& children = Instance()->Object().Children(); children.size() > maxEfxCount)
        children.front()->DestroyLater();
    auto& aliveVFX = World::Get<SpawnedEffects>().aliveVFX;
    // With 20 entries the front one leaves, so the new effect makes 20 again. An entry whose
    // effect has already ended is simply dropped.
    if (aliveVFX.size() >= maxEfxCount) {
        if (aliveVFX.front())
            aliveVFX.front()->DestroyLater();
        aliveVFX.pop_front();
    }

    const Effect* effect = RowOf(DataAssetRegistry::EffectData().EffectList, effectType);
    if (!effect)
        return;
    if (effect->ParticleObject)
        aliveVFX.emplace_back(Instantiate(effect->ParticleObject, placement));
    SoundManager::PlaySound_PitchRandom(effect->SoundEffect, pitchSpread);
}

} // namespace vorrel

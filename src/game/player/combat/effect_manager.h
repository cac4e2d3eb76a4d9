#pragma once

#include "game/core/singleton_behaviour.h"
#include "game/player/combat/effect_type.h"

namespace vorrel {

/// Plays one-shot effects by type, with their sounds. The oldest gives way when too many are alive.
/// Nothing plays in a scene without the manager, or for a type that the table lacks.
class EffectManager : public SingletonBehaviour<EffectManager> {
public:
    static constexpr std::size_t maxEfxCount = 20;

    /// Upright, unless `isPrefabRotation` keeps the template's own rotation.
    static void EffectPlay(EffectType effectType, const Vec3& point, bool isPrefabRotation = false);
    static void EffectPlay(EffectType effectType, const Vec3& point, const Quat& quaternion);

private:
    static void Play(EffectType effectType, const Placement& placement);
};

} // namespace vorrel

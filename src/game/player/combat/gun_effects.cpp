/*
 * This hangs a copy of an effect on each set gun point, at the point's own pose, and collects the
 * particle systems.
 */
#include "game/player/combat/gun_effects.h"

namespace vorrel {

std::vector<Ref<ParticleSystem>> MakeGunEffects(const Template& effect, const std::vector<Ref<SceneObject>>& points)
{
    std::vector<Ref<ParticleSystem>> systems;
    if (!effect)
        return systems;
    for (const Ref<SceneObject>& point : points) {
        if (!point)
            continue;
        SceneObject& made = Instantiate(effect, {.parent = point.Get()});
        made.SetLocalPose({}, {});
        // A copy without a system stays in the scene but adds no entry.
        if (auto* system = made.GetInChildren<ParticleSystem>(Inactive::Include))
            systems.emplace_back(*system);
    }
    return systems;
}

} // namespace vorrel

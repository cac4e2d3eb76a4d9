/*
 * Builds a fixed set of inactive effect objects at creation and lends them out by position. An
 * object's own active flag doubles as its busy mark: the static entry point forwards to the
 * current instance, which plays the first inactive effect and switches it off again by timer.
 */
#include "game/world/npc/hit_effect_manager.h"

#include "engine/base/log.h"

namespace vorrel {

void HitEffectManager::OnCreated()
{
    UpdateFromEx::OnCreated();
    instance = this;
    if (!particleTemplate)
        return;
    for (int i = 0; i < objectPoolLength; ++i) {
        SceneObject& effect = Instantiate(particleTemplate, {.parent = &Object()});
        effect.name = "Hit Effect";
        effect.SetActive(false);
        // The effect has just been made inactive, so the search has to include inactive objects.
        if (auto* particles = effect.GetInChildren<ParticleSystem>(Inactive::Include))
            pool.emplace_back(*particles);
    }
}

void HitEffectManager::PlayEffect(const Vec3& position)
{
    if (HitEffectManager* manager = Instance(); manager && !manager->noEffect)
        manager->Play(position);
}

void HitEffectManager::Play(const Vec3& position)
{
    const auto free = std::ranges::find_if(
        pool, [](const Ref<ParticleSystem>& effect) { return effect && !effect->Object().IsActiveSelf(); });
    if (free == pool.end()) {
        Log("Hit Effectのプールサイズが足りていません");
        return;
    }
    SceneObject& effect = (*free)->Object();
    effect.SetPosition(position);
    effect.SetActive(true);
    (*free)->Play();
    // The timer holds a Ref and tests it, since the effect may be gone when it fires.
    After(Seconds{particleLength}, [effectRef = Ref<SceneObject>(effect)] {
        if (effectRef)
            effectRef->SetActive(false);
    });
}

} // namespace vorrel

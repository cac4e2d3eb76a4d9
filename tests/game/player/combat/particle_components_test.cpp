/*
 * Checks two components that tie particle systems to other events: one plays effects named by
 * animation events, the other returns a pooled impact once its particles are gone.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/base/log.h"
#include "engine/scene/catalog.h"
#include "game/player/combat/animation_event_effects_opt.h"
#include "game/player/combat/destroy_on_particles_done.h"
#include "game/player/combat/pool_manager.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

TEST(AnimationEventEffects, AClipPlaysEffectsByNumberAndAWrongNumberIsLogged)
{
    TestWorld world;
    const LogCapture log;
    SceneObject& body = NewObject("Body");
    // Effects holds two entries, so number 1 picks the second and number 2 is one past the end.
    // That gives one live effect and one log line.
    body.Add<Animator>().controller =
        MakeController({{"Stamp", Share({.events = {{"Effect", 1, 0.1f}, {"Sound", 0, 0.1f}, {"Effect", 2, 0.2f}}})}});
    auto& effects = body.Add<AnimationEventEffectsOpt>().Effects;
    for (int i = 0; i < 2; ++i) {
        auto& dust = body.AddChild("Dust").Add<ParticleSystem>();
        dust.settings.burst = 1;
        dust.Stop();
        effects.push_back({dust});
    }
    world.RunFor(0.3f);
    EXPECT_FALSE(effects[0].Effect->IsAlive());
    EXPECT_TRUE(effects[1].Effect->IsAlive());
    EXPECT_EQ(log.Count("Incorrect effect number or effect is null"), 1);
}

TEST(DestroyOnParticlesDone, ALoopingImpactGoesBackToItsPoolAfterItsLastParticleEachTime)
{
    TestWorld world;
    Resources().AddTemplate("Prefabs/Impacts/Dust_Prefab", [](SceneObject& impact) {
        auto& dust = impact.AddChild("Dust").Add<ParticleSystem>();
        // The burst dies at 0.5 seconds. If the loop went on, a burst from 0.2 would live until
        // 0.7, so being inactive at 0.6 shows that the looping was stopped.
        dust.settings = {.burst = 3, .duration = 0.2f, .lifetime = 0.5f};
        dust.loops = true;
    });
    PoolManager::Initialize();
    // With a single copy, the second pass reuses the object that the first one returned.
    PoolManager::CreatePool("Impacts/", "Dust", 1);
    for (int use = 0; use < 2; ++use) {
        SceneObject& impact = *PoolManager::GetObjectFromPool("Dust");
        impact.Add<DestroyOnParticlesDone>().Initialize("Dust");
        world.RunFor(0.4f);
        EXPECT_TRUE(impact.IsActive());
        world.RunFor(0.2f);
        EXPECT_FALSE(impact.IsActive());
    }
}

} // namespace
} // namespace vorrel

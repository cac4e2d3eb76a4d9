/*
 * Plays particle systems in small worlds and checks how many particles live, for how long, where
 * they go and what they strike. AddSystem sets the settings before it calls Play; a few tests
 * change more of them afterwards, before the first frame. Each case gets a new world, so no
 * particles or time scale carry over.
 */
#include "engine/particles/particle_system.h"

#include "engine/physics/queries.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

ParticleSystem& AddSystem(SceneObject& object, ParticleSettings settings)
{
    auto& system = object.Add<ParticleSystem>();
    system.settings = std::move(settings);
    system.Play();
    return system;
}

TEST(Particles, BurstsAndRatesEmitWhatTheySay)
{
    struct Case {
        ParticleSettings settings;
        bool loops;
        int afterOneSecond;
    };
    for (const auto& [settings, loops, expected] : std::vector<Case>{
             {{.burst = 7}, false, 7},
             {{.burst = 7}, true, 7},
             {{.burst = 7, .duration = 0.4f}, true, 21},
             {{.delay = 2.0f, .burst = 7}, false, 0},
             {{.rate = 21.0f, .duration = 0.5f}, false, 10},
             {{.delay = 0.5f, .rate = 21.0f}, true, 10},
             {{.rate = 500.0f, .maxParticles = 30}, true, 30},
         }) {
        TestWorld world;
        ParticleSystem& system = AddSystem(NewObject("emitter"), settings);
        // Longer than the run, so that no particle dies and the count equals what was emitted.
        system.settings.lifetime = 5.0f;
        system.loops = loops;
        world.RunFor(1.0f);
        EXPECT_EQ(system.ParticleCount(), expected);
    }
}

TEST(Particles, AnEffectRemovesItselfOnlyWhenItsLastLayerHasDied)
{
    TestWorld world;
    // A Ref turns false once its object is destroyed, so it can be asked after the effect is gone.
    const Ref<SceneObject> effect = NewObject("effect");
    AddSystem(effect->AddChild("smoke"), {.delay = 0.5f, .burst = 1, .lifetime = 1.0f});
    AddSystem(*effect, {.burst = 1, .lifetime = 0.1f}).destroysObjectWhenDone = true;
    // The parent's own particle is dead after 0.1 s, but the child's starts at 0.5 s and lives
    // until 1.5 s. The effect must be there at 1.4 s and gone at 1.6 s.
    world.RunFor(1.4f);
    EXPECT_TRUE(effect);
    world.RunFor(0.2f);
    EXPECT_FALSE(effect);
}

TEST(Particles, APauseHoldsOnlyThoseOnGameTime)
{
    for (bool usesRealTime : {false, true}) {
        TestWorld world;
        Time().SetScale(0.0f);
        ParticleSystem& system = AddSystem(NewObject("emitter"), {.burst = 1, .lifetime = 0.2f});
        system.usesRealTime = usesRealTime;
        world.RunFor(0.5f);
        // Half a second outlasts the 0.2 s lifetime, but only on real time; with game time stopped
        // the particle doesn't age.
        EXPECT_EQ(system.IsAlive(), !usesRealTime);
    }
}

TEST(Particles, TheyCoastAlongTheEmittersDirectionAsFarAtAnyFrameRate)
{
    for (int framesPerSecond : {15, 120}) {
        TestWorld world;
        SceneObject& emitter = NewObject("emitter");
        emitter.SetPose({0, 5, 0}, Yaw(90));
        ParticleSystem& system = AddSystem(
            emitter,
            {.burst = 1, .direction = axis::forward, .angle = 0.0f, .lifetime = 5.0f, .speed = 20.0f, .drag = 10.0f});
        for (int frame = 0; frame < framesPerSecond; ++frame)
            world.RunFrame(1.0 / framesPerSecond);
        // Under steady drag a particle coasts speed / drag = 20 / 10 = 2 units, and after a second
        // it is all but there. The emitter's yaw turns forward into +X.
        EXPECT_THAT(system.Particles()[0].position, IsNear(Vec3(2, 5, 0), 0.01f));
    }
}

TEST(Particles, AHitIsReportedAndKillsOrBounces)
{
    for (std::optional<float> bounce : {std::optional<float>(), std::optional(0.5f)}) {
        TestWorld world;
        SceneObject& wall = NewObject("wall");
        wall.SetPosition({0, 5, 0});
        wall.Add<BoxCollider>();
        ParticleSystem& system =
            AddSystem(NewObject("emitter"),
                      {.burst = 1, .angle = 0.0f, .speed = 100.0f, .collidesWith = Layer::Default, .bounce = bounce});
        std::vector<SceneObject*> struck;
        system.collided.Add([&](const RaycastHit& hit) { struck.push_back(&hit.collider->Object()); });
        world.RunFor(0.2f);
        // One entry means one report: a particle that bounced moves away and must not strike the
        // wall again.
        EXPECT_THAT(struck, testing::ElementsAre(&wall));
        // Stops the test here if the count is wrong, since the loop below would check nothing
        // without a particle. A bounce of 0.5 turns 100 upwards into 50 downwards.
        ASSERT_EQ(system.ParticleCount(), bounce ? 1 : 0);
        for (const Particle& particle : system.Particles())
            EXPECT_THAT(particle.velocity, IsNear(Vec3(0, -50, 0), 0.1f));
    }
}

} // namespace
} // namespace vorrel

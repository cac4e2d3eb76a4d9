/*
 * Instantiates effect templates in a fresh world for each case and watches the result from
 * outside, through the particle count, the object's lifetime and a camera listener's offset.
 */
#include "content/effects/effect_templates.h"

#include "engine/base/enum_names.h"
#include "engine/particles/particle_system.h"
#include "kits/camera_rig/impulse_listener.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

TEST(EffectLooks, EveryEffectButNoneEmitsAndThenRemovesItself)
{
    for (int number = 0; number < effectTypeCount; ++number) {
        const auto type = EffectType(number);
        SCOPED_TRACE(EnumName(type));
        ASSERT_EQ(bool(EffectTemplate(type)), type != EffectType::None);
        if (type == EffectType::None)
            continue;
        TestWorld world;
        // This reference turns empty once the effect has destroyed itself, which is what the last
        // wait looks for.
        const Ref<SceneObject> effect = Instantiate(EffectTemplate(type));
        world.RunFrames();
        EXPECT_GT(effect->Get<ParticleSystem>()->ParticleCount(), 0);
        EXPECT_TRUE(world.RunUntil([&] { return !effect; }, 4.0f));
    }
}

TEST(EffectLooks, OnlyABigExplosionShakesADistantCamera)
{
    for (auto [type, shakes] : {std::pair{EffectType::Explosion_M, false}, {EffectType::Explosion_L, true}}) {
        // A new world for each size keeps the shake of one explosion out of the other's reading.
        TestWorld world;
        auto& listener = NewObject("camera").Add<ImpulseListener>();
        Instantiate(EffectTemplate(type), {.position = Vec3(0, 0, 60)});
        world.RunFrames(2);
        EXPECT_EQ(Length(listener.Offset()) > 0.0f, shakes);
    }
}

} // namespace
} // namespace vorrel

/*
 * Breaks blocks with health bars and checks damage, thrill, fragments and effects. Place makes
 * each block from a template at one high point, and tests hit it through DamageManager, AreaDamage
 * or the health bar itself. Thrill, maximum power, fragments and effects belong to the running
 * game, not to the block, so tests compare against a value read beforehand or count what the scene
 * holds.
 */
#include "content/templates/destructible.h"
#include "drive/game_fixture.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/scene_manager.h"
#include "game/player/combat/area_damage.h"
#include "game/player/combat/damage_manager.h"
#include "game/player/combat/effect_manager.h"
#include "game/player/vorrel_manager.h"
#include "game/world/thrill_manager.h"
#include "kits/fracture/exploder.h"
#include "kits/modelling/model_builder.h"

#include <gmock/gmock.h>

namespace vorrel {
namespace {

class Destructible : public testing::Test {
protected:
    static constexpr Vec3 highUp{0.0f, 200.0f, 0.0f};

    // One `size` serves mesh and collider, so what breaks matches what is hit. Blocks share a
    // position: placed together, they overlap.
    ObjectHasHealthBar& Place(float durability, float size = 1.0f)
    {
        const Template block("Block", [&](SceneObject& root) {
            root.Add<MeshRenderer>().mesh = ModelBuilder().Box({}, Vec3(size)).Finish();
            root.Add<BoxCollider>().size = Vec3(size);
            MakeDestructible(root, {.durability = durability});
        });
        return *Instantiate(block, {.position = highUp}).Get<ObjectHasHealthBar>();
    }

    static bool Kick(const Component& target)
    {
        return DamageManager::DamageFromDeer(*target.Object().Get<Collider>(), VAttackType::Foot, {}, true);
    }

    static float Thrill() { return ThrillManager::Instance()->CurrentThrill; }

    GameFixture game;
};

TEST_F(Destructible, TakesHalfOfASingleHitButAllOfAnExplosion)
{
    ObjectHasHealthBar& block = Place(4.0f);
    EXPECT_TRUE(Kick(block));
    EXPECT_FLOAT_EQ(block.HP, 95.0f);
    // The same attack as an explosion costs 10 where the kick cost 5.
    AreaDamage::DamageFromDeer(VAttackType::Foot, 2.0f, highUp);
    EXPECT_FLOAT_EQ(block.HP, 85.0f);

    // A trigger takes no hits. It is made solid again before the next call, so that the refusal
    // there is due to the unknown attack type alone.
    block.Object().Get<Collider>()->SetTrigger(true);
    EXPECT_FALSE(Kick(block));
    block.Object().Get<Collider>()->SetTrigger(false);
    EXPECT_FALSE(DamageManager::DamageFromDeer(*block.Object().Get<Collider>(), VAttackType(99), {}, true));

    // One kick now breaks a block that still has 85 left. The setting stays on, so this comes
    // last.
    VorrelManager::Instance()->IsMaxPower = true;
    Kick(block);
    EXPECT_TRUE(block.HasBreak());
}

TEST_F(Destructible, AnIntervalTurnsHitsAwayAndInvincibilityAll)
{
    ObjectHasHealthBar& block = Place(1.0f);
    game.RunFor(0.6f);
    // A hit is tried on each of 45 frames, but the 0.5 s interval lets two through: 100 - 2 * 10 =
    // 80.
    for (int frame = 0; frame < 45; ++frame) {
        block.GetDamage(10.0f, 0.5f);
        game.Step();
    }
    EXPECT_FLOAT_EQ(block.HP, 80.0f);
    EXPECT_EQ(block.Object().LocalScale(), Vec3(1.0f)) << "the shake leaves no trace";

    block.isInvincible = true;
    block.GetDamage(1000.0f);
    EXPECT_FLOAT_EQ(block.HP, 80.0f);
}

TEST_F(Destructible, BreaksAndThrillsOnlyOnce)
{
    for (float durability : {0.0f, 0.5f, 2.0f}) {
        // Thrill carries over between passes, so only the rise counts: a durability of 2 gives
        // 2.3, once, despite three attempts to break the block.
        const float before = Thrill();
        ObjectHasHealthBar& block = Place(durability);
        block.GetDamage(200.0f);
        block.Destroy();
        block.GetDamage(200.0f);
        EXPECT_FALSE(block.Object().IsActive());
        EXPECT_NEAR(Thrill() - before, durability + 0.3f, 1e-4f);
    }
}

TEST_F(Destructible, PiecesKeepToTheirBudgetAndClear)
{
    for (int i = 0; i < 4; ++i)
        Place(0.1f, 20.0f).Destroy();
    const std::vector<Fragment*> pieces = FindAll<Fragment>();
    // Pieces beyond the budget still exist for a while but are already clearing; exactly the
    // budget is not.
    EXPECT_GT(pieces.size(), Exploder::pieceBudget);
    EXPECT_EQ(std::ranges::count(pieces, false, &Fragment::IsClearing), long(Exploder::pieceBudget));
    EXPECT_TRUE(game.RunUntil([] { return !FindFirst<Fragment>(); }, 7.0f));
}

TEST_F(Destructible, TheOldestEffectMakesWayForTheTwentyFirst)
{
    EffectManager::EffectPlay(EffectType::Explosion_L, highUp);
    // The newest root is the effect just played, so it must be fetched before anything else is
    // added.
    const Ref<SceneObject> first = Scenes().Active().Roots().back();
    EffectManager::EffectPlay(EffectType::None, highUp);
    EffectManager::EffectPlay(EffectType(40), highUp);
    // Each pass checks the first effect and then adds one, so the last pass goes one over the
    // maximum. Had the two invalid plays above taken places, the first would be doomed too early.
    for (std::size_t alive = 1; alive <= EffectManager::maxEfxCount; ++alive) {
        EXPECT_FALSE(first->IsDoomed()) << alive;
        EffectManager::EffectPlay(EffectType::Foot, highUp);
    }
    EXPECT_TRUE(first->IsDoomed());
}

} // namespace
} // namespace vorrel

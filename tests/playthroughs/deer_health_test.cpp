/*
 * Tests the deer's attack, its reactions to hits and blows, its health bar, its death and the warp
 * that reloads the scene. Each test builds its own ProvingGround and acts through input or by
 * calling the hitbox, status or blow-off scripts directly. It then lets game time pass and reads
 * back the animator, the state or the position. The waits are part of the tests, since refused
 * hits, clips and falls all depend on elapsed time.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/core/time_scale_manager.h"
#include "game/player/attack/vblow_off.h"
#include "game/player/health/deer_warp.h"
#include "game/player/health/vstatus.h"
#include "game/ui/get_up_prompt.h"
#include "game/ui/ui_manager.h"
#include "kits/puppet/puppet.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

bool Plays(PlayerGame& game, std::string_view state)
{
    // Steps the game while it waits, so up to half a second may pass before the caller's next
    // line.
    return game.RunUntil([&] { return game.Hub().Animator_Normal->CurrentState() == state; }, 0.5f);
}

TEST(DeerAttack, PlaysItsClipAndKnocksLooseBodiesAway)
{
    ProvingGround game;
    const Rigidbody& crate = game.AddCrate({0, 0.4f, 1.9f}, 0.8f, 30.0f);
    game.RunFor(0.5f);
    // Shows that the crate stands still before the blow, so the distance checked below comes from
    // the attack.
    ASSERT_NEAR(crate.Object().Position().z, 1.9f, 0.05f);

    game.Point({600, 300}, GameFixture::PointerAction::Down);
    EXPECT_TRUE(Plays(game, "Attack"));
    game.RunFor(0.7f);
    EXPECT_GT(crate.Object().Position().z, 6.0f);
    game.Point({600, 300}, GameFixture::PointerAction::Up);
    EXPECT_TRUE(Plays(game, "Move"));
}

TEST(DeerHealth, AHitFlinchesItBySide)
{
    ProvingGround game;
    VHitbox& hitbox = *game.Hub().VHitboxScript;
    for (const auto& [way, index] : {std::pair{axis::forward, 1}, {axis::right, 2}, {axis::left, -2}}) {
        // The second argument is the point the hit comes from, five units from the deer: ahead
        // gives 1, right 2 and left -2.
        hitbox.GetDamageReaction(*hitbox.Object().Get<Collider>(), VorrelManager::VPosition() + way * 5.0f);
        EXPECT_EQ(game.Hub().Animator_Normal->GetInt("IDInt"), index);
        EXPECT_TRUE(Plays(game, "Hurt"));
        // Lets the flinch run on before the next side, or a Hurt still playing could pass for the
        // new one.
        game.RunFor(1.0f);
    }
}

TEST(DeerHealth, HitsAreRefusedJustAfterAHitWithinTheirIntervalAndInARoll)
{
    ProvingGround game;
    game.RunFor(1.0f);
    VHitbox& hitbox = *game.Hub().VHitboxScript;
    EXPECT_TRUE(hitbox.GetDamage(10, 1.0f, false));
    EXPECT_FALSE(hitbox.GetDamage(10, false));
    game.RunFor(0.6f);
    // At 0.6 seconds the interval of 1 still refuses. The hit at 1.1 seconds is taken, so a
    // refused hit doesn't start the interval again.
    EXPECT_FALSE(hitbox.GetDamage(10, 1.0f, false));
    game.RunFor(0.5f);
    EXPECT_TRUE(hitbox.GetDamage(10, 1.0f, false));

    // Puts time between the last hit and the roll, so that the refusal below isn't just the one
    // that follows a hit.
    game.RunFor(0.6f);
    game.TapKey(Key::LeftCtrl);
    EXPECT_TRUE(Plays(game, "Roll"));
    EXPECT_FALSE(hitbox.GetDamage(10, false));
    game.RunFor(0.8f);
    EXPECT_GT(game.Position().z, 3.0f);
    const VStatus& status = *game.Hub().VStatusScript;
    // Of the five calls only two count, and each is divided by Durability: at 2, the deer would be
    // left with 90.
    EXPECT_FLOAT_EQ(status.DeerHP, 100.0f - 2 * 10 / status.Durability) << "two hits of ten taken";
}

TEST(DeerHealth, TheBarShowsHealthDividedByDurabilityAndCapped)
{
    ProvingGround game;
    VStatus& status = *game.Hub().VStatusScript;
    const HealthBar& bar = *UIManager::Instance()->HPBar;
    status.Durability = 2.0f;
    // 31 divided by 2 takes 15.5 from 100, and the 84.5 left shows as 84.
    status.ChangeHP(-31.0f);
    EXPECT_EQ(bar.Value(), 84);
    status.ChangeHP(500.0f);
    EXPECT_EQ(status.DeerHP, 100.0f);
    // With no maximum there is no share to show, and the bar has to read 0 rather than divide by
    // zero.
    status.MaxHP = 0;
    status.ChangeHP(1.0f);
    EXPECT_EQ(bar.Value(), 0);
}

TEST(DeerHealth, ABlowThrowsItLimpOnceASecondAtMost)
{
    ProvingGround game;
    auto& blowOff = *game.Hub().VHitboxScript->blowOff;
    blowOff.BlowOff({-2, 1, 0});
    // Comes within the same second and must add nothing; a doubled throw would show as a distance
    // beyond the 4 to 8 allowed below.
    blowOff.BlowOff({-2, 1, 0});
    game.Step(3);
    EXPECT_EQ(game.State(), VSTATE::Ragdoll);
    game.RunFor(0.5f);
    EXPECT_NEAR(game.Position().x, 6.0f, 2.0f);
    EXPECT_GT(game.Position().y, 3.0f);
}

TEST(DeerHealth, LyingStillItSaysThatJumpGetsItUp)
{
    ProvingGround game;
    const SceneObject& prompt = *FindFirst<GetUpPrompt>()->prompt;
    game.Hub().VHitboxScript->blowOff->BlowOff({-2, 1, 0});
    game.RunFor(0.5f);
    ASSERT_EQ(game.State(), VSTATE::Ragdoll);
    EXPECT_FALSE(prompt.IsActive()) << "not while it flies";
    ASSERT_TRUE(game.RunUntil([&] { return prompt.IsActive(); }, 8.0f)) << "it came to rest and nothing said so";
    game.Tap("Jump");
    game.Step(3);
    EXPECT_EQ(game.State(), VSTATE::Normal);
    EXPECT_FALSE(prompt.IsActive());
}

TEST(DeerHealth, AtZeroItGoesLimpForGoodAndMenuStartsAfresh)
{
    ProvingGround game;
    // Multiplied by Durability to cancel the division, so exactly 100 is lost whatever its value.
    game.Hub().VHitboxScript->GetDamage(100 * game.Hub().VStatusScript->Durability, false);
    EXPECT_TRUE(UIManager::Instance()->DiedPanel->IsActive());
    // Jump gets a living deer up from lying limp, so the dead one has to ignore it.
    game.Tap("Jump");
    game.RunFor(3.0f);
    EXPECT_EQ(game.State(), VSTATE::Dead);
    EXPECT_LT(game.Head().headTransform->Position().y, 0.8f);

    const Ref<VorrelManager> deadPlayer = game.Hub();
    game.TapKey(Key::Escape);
    // The old Ref turns empty when its manager is destroyed. Waiting for that and for a new
    // instance keeps Hub() below from reading the dead player.
    ASSERT_TRUE(game.RunUntil([&] { return !deadPlayer && VorrelManager::Instance(); }));
    EXPECT_EQ(game.Hub().VStatusScript->DeerHP, 100.0f);
}

TEST(DeerHealth, DeadItStaysDeadAfterFallingOutOfTheWorld)
{
    ProvingGround game;
    VStatus& status = *game.Hub().VStatusScript;
    game.Hub().VHitboxScript->GetDamage(100 * status.Durability, false);
    game.RunFor(1.0f);
    game.Hub().VorrelPuppetPelvisRigidbody->Object().SetPosition({0, -25, 0}); // Into the fall-out volume.
    // Has to be seen high up first: at -25 the deer is already below 1.5, and the next wait would
    // pass at once.
    ASSERT_TRUE(game.RunUntil([&] { return game.Position().y > 10.0f; }, 1.0f)) << "never dropped in again";
    EXPECT_TRUE(game.RunUntil([&] { return game.Position().y < 1.5f; }, 6.0f)) << "still falling";

    // The first pass checks the state after the fall, then jumps and hits; the second pass checks
    // what that did.
    for (const char* after : {"the fall", "a jump and a hit"}) {
        EXPECT_EQ(game.State(), VSTATE::Dead) << after;
        EXPECT_EQ(status.DeerHP, 0.0f) << after;
        EXPECT_TRUE(game.Hub().VorrelPuppet->IsSimulated()) << "it stood up after " << after;
        EXPECT_TRUE(UIManager::Instance()->DiedPanel->IsActive()) << after;
        game.Tap("Jump");
        game.Hub().VHitboxScript->GetDamage(10, false);
        game.RunFor(1.0f);
    }
}

TEST(DeerWarp, ReloadsTheSceneForThePlayerAlone)
{
    ProvingGround game;
    SceneObject& warp = game.AddBlock({0, 1, 6}, Vec3(4));
    // As a trigger the block lets bodies in instead of stopping them at its faces.
    warp.Get<Collider>()->SetTrigger(true);
    warp.Add<DeerWarp>();
    const Ref<VorrelManager> player = game.Hub();
    // Starts above the block, whose top is at 3, and drops into it; the player's Ref must outlast
    // that, as a crate may not set off the reload.
    game.AddCrate({1, 4, 7}, 0.5f, 5.0f);
    EXPECT_FALSE(game.RunUntil([&] { return !player; }, 4.0f));
    game.SetLeftStick({0, 1});
    EXPECT_TRUE(game.RunUntil([&] { return !player; }));
}

} // namespace
} // namespace vorrel

/*
 * Plays games under the rules of space to check the fight from both sides: how the player's beam
 * charges and finds its targets, and how the enemies arrive, look, warn and strike. A test builds
 * a PlayerGame on the flat Moon stage or, to compare pictures, in the Space scene, then spawns
 * enemies and drives time with runs, steps and key presses. Where the beam or the picture is
 * judged, the enemy's behaviour graph is switched off so that it stays put.
 */
#include "content/enemies/city_enemies.h"
#include "content/scenes/city_rules.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "engine/ui/image.h"
#include "game/core/scene_name.h"
#include "game/player/health/vhitbox.h"
#include "game/player/health/vstatus.h"
#include "game/ui/ui_manager.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/enemies/enemy_controller.h"
#include "game/world/enemy_arrivals.h"
#include "kits/behaviour_graph/behaviour_graph.h"
#include "support/player_game.h"
#include "support/test_ground.h"

namespace vorrel {
namespace {

/// A plain floor under the rules of space, where the deer's attack is the antler beam.
FixtureOptions Moon()
{
    return {.buildScene = [](Scene& scene) {
        AddCityPolice(scene, AddCityRules(scene, EraType::Space).hud);
        AddBlock({0, -1, 0}, {120, 2, 120}, Layer::Ground);
    }};
}

// Returns the first enemy of that type and throws if there is none. With several of one type the
// choice would be arbitrary, so callers have one of it in the scene at a time.
EnemyController& Only(EnemyType type)
{
    for (EnemyController* enemy : FindAll<EnemyController>()) {
        if (enemy->enemyType == type)
            return *enemy;
    }
    throw std::logic_error("no such enemy");
}

/// Whether some object of that name below this one is shown.
bool AnyShows(const SceneObject& object, std::string_view name)
{
    // The search also goes on below a child that is inactive or has another name, and it does not
    // test the object it started from.
    for (const SceneObject* child : object.Children()) {
        if ((child->name == name && child->IsActive()) || AnyShows(*child, name))
            return true;
    }
    return false;
}

TEST(SpaceCrew, TheSmallestAreHitByABeamThatGrazesTheirHelmets)
{
    for (EnemyType type : {EnemyType::You_Sheep, EnemyType::You_Dog}) {
        PlayerGame game(Moon());
        game.SpawnEnemies(type, 1, {0, 0, 7});
        EnemyController& enemy = Only(type);
        enemy.behaviourGraph->SetEnabled(false); // It stands still, side on.
        game.RunFor(0.5f);
        const float full = enemy.HP;
        // Aimed a hand above the top of its body, where a shot a little high goes.
        const SceneObject& hitBox = *enemy.Object().FindChild("Hit Box");
        const auto& box = *hitBox.Get<BoxCollider>();
        // Centre plus half the height is the upper face of the hit box, and the aim lies 0.3 under
        // it. For a box at height 0 with its centre at 1 and a size of 2, that is 0 + 1 + 1 - 0.3
        // = 1.7.
        const float top = hitBox.Position().y + box.centre.y + box.size.y * 0.5f - 0.3f;
        game.Aim({enemy.Object().Position().x, top, enemy.Object().Position().z});
        game.Press("Attack");
        game.RunFor(0.8f);
        game.Release("Attack");
        // The beam needs time after the release to reach the enemy, so health is read only after
        // this.
        game.RunFor(0.5f);
        EXPECT_LT(enemy.HP, full) << EnumName(type);
    }
}

TEST(SpaceCrew, TheBeamFindsOneOfThemNearTheAimMarkEvenUnderALevelViewButNotFarBeside)
{
    // At 8 metres, 4 degrees puts the sheep about 0.56 metres beside the line of aim, and 30
    // degrees puts it 4 metres beside.
    for (const auto& [heading, isHit] : {std::pair{0.0f, true}, {4.0f, true}, {30.0f, false}}) {
        PlayerGame game(Moon());
        game.RunFor(0.3f);
        game.SpawnEnemies(EnemyType::You_Sheep, 1, game.Position() + Yaw(heading) * axis::forward * 8.0f);
        EnemyController& sheep = Only(EnemyType::You_Sheep);
        sheep.behaviourGraph->SetEnabled(false);
        game.RunFor(0.3f);
        // The view held level, far ahead and at the height of the deer's head.
        game.Aim(game.Position() + Vec3(0, 1.6f, 40));
        game.Press("Attack");
        game.RunFor(0.7f);
        game.Release("Attack");
        game.RunFor(0.5f);
        // Any health under 100 is read as a hit, so the case that expects a miss also relies on
        // the sheep starting with no less than 100.
        EXPECT_EQ(sheep.HP < 100.0f, isHit) << heading << " degrees beside the aim";
    }
}

TEST(SpaceCrew, TheAimMarksRingFillsWithTheChargeAndLightsWhenABigShotIsReady)
{
    PlayerGame game(Moon());
    game.RunFor(0.3f);
    const Image& ring = *UIManager::Instance()->BeamChargeRing;
    EXPECT_FALSE(ring.IsEnabled());
    game.Press("Attack");
    game.RunFor(0.5f);
    EXPECT_TRUE(ring.IsEnabled());
    // Half a second of holding fills about half of the ring. The tolerance leaves room for a few
    // frames more or less.
    EXPECT_NEAR(ring.fillAmount, 0.5f, 0.1f);
    // A copy, because the ring is held by reference and its colour is about to change.
    const Color filling = ring.color;
    // Makes 1.1 seconds of holding in all, which is past the full charge, so the fill also has to
    // stop at exactly 1.
    game.RunFor(0.6f);
    EXPECT_EQ(ring.fillAmount, 1.0f);
    EXPECT_NE(ring.color, filling) << "nothing says that the charge is full";
    game.Release("Attack");
    game.Step();
    EXPECT_FALSE(ring.IsEnabled());
}

TEST(SpaceCrew, TheChiefsMissilesHurtTheDeerWithoutKnockingItDown)
{
    // A volley of them, one after another, would keep a deer that they felled on the ground.
    PlayerGame game(Moon());
    game.RunFor(0.3f);
    game.SpawnEnemies(EnemyType::You_Sheep_Muscle, 1, game.Position() + axis::forward * 18.0f);
    const VStatus& health = *game.Hub().VStatusScript;
    bool fell = false;
    // Stepped frame by frame for the whole span, because a fall must be remembered even if the
    // deer is up again at the end.
    for (int frame = 0; frame < 15 * 60; ++frame) {
        game.Step();
        fell = fell || game.State() == VSTATE::Ragdoll;
    }
    EXPECT_LT(health.DeerHP, 100.0f) << "no missile reached the deer";
    EXPECT_FALSE(fell);
}

TEST(SpaceCrew, TheKoalaRaisesAMarkBeforeItsBeam)
{
    PlayerGame game(Moon());
    game.SpawnEnemies(EnemyType::You_Koala, 1, {0, 0, 12});
    EnemyController& koala = Only(EnemyType::You_Koala);
    const auto markShows = [&] { return AnyShows(koala.Object(), "Warning"); };
    // Asserted, since a look for the mark says nothing unless the koala has reached its Aim state.
    ASSERT_TRUE(game.RunUntil([&] { return koala.behaviourGraph->CurrentState() == "Aim"; }, 15.0f));
    // Gives the mark a moment to appear after the state has begun.
    game.RunFor(0.2f);
    EXPECT_TRUE(markShows()) << "while it aims";
}

TEST(SpaceCrew, NoneStrikesOrBeamsADeerThatLiesOrHasJustGotUp)
{
    // A blow, a beam that lags after the deer and the chief's pounding all around it.
    for (const auto& [type, metres] : {std::pair{EnemyType::You_Bear, 5.0f},
                                       {EnemyType::You_Koala, 12.0f},
                                       {EnemyType::You_Saru, 7.0f},
                                       {EnemyType::You_Sheep, 4.0f}}) {
        PlayerGame game(Moon());
        game.RunFor(0.3f);
        game.SpawnEnemies(type, 1, game.Position() + axis::forward * metres);
        const VStatus& health = *game.Hub().VStatusScript;
        // A blow of no damage that still fells the deer. Health stays at 100, so whatever is
        // missing later was taken by the enemy.
        game.Hub().VHitboxScript->GetDamage(0.0f, true);
        ASSERT_EQ(game.State(), VSTATE::Ragdoll);

        // Nobody presses a key, and the deer lies where it fell.
        game.RunFor(8.0f);
        // Had the deer got up by itself, unchanged health would say nothing about how a fallen one
        // is treated.
        ASSERT_EQ(game.State(), VSTATE::Ragdoll) << EnumName(type);
        EXPECT_EQ(health.DeerHP, 100.0f) << EnumName(type) << " hurt a deer that was down";

        game.Tap("Jump");
        ASSERT_TRUE(game.RunUntil([&] { return game.State() == VSTATE::Normal; }, 3.0f)) << EnumName(type);
        // The time of grace after rising, during which the enemy must not land anything.
        game.RunFor(0.8f);
        EXPECT_EQ(health.DeerHP, 100.0f) << EnumName(type) << " struck before the deer could look round";
        // Without this last wait, an enemy that never attacks at all would pass.
        EXPECT_TRUE(game.RunUntil([&] { return health.DeerHP < 100.0f; }, 15.0f))
            << EnumName(type) << " never fought on";
    }
}

/// How far, on average, the pixels that an object covers are from what shows there without it, in luminance of 0..1.
float Contrast(const Texture& with, const Texture& without)
{
    constexpr int untouched = 12; ///< Summed over red, green and blue, out of 765: the object does not cover it.
    // Here i is the index of a pixel's red byte. The weights add up to 1, so black gives 0 and
    // white gives 1.
    const auto luminance = [](const Texture& picture, std::size_t i) {
        return (0.2126f * picture.pixels[i] + 0.7152f * picture.pixels[i + 1] + 0.0722f * picture.pixels[i + 2]) /
               255.0f;
    };
    float sum = 0.0f;
    int covered = 0;
    // Each pixel takes four bytes, of which the fourth is not compared. The loop ends with the
    // shorter picture.
    for (std::size_t i = 0; i + 3 < with.pixels.size() && i + 3 < without.pixels.size(); i += 4) {
        int difference = 0;
        for (std::size_t channel = 0; channel < 3; ++channel)
            difference += std::abs(int(with.pixels[i + channel]) - int(without.pixels[i + channel]));
        // Channel differences of 5, 4 and 3 make 12 and are skipped, while 13 counts. Skipped
        // pixels are left out of the average too, so a small object is not watered down by the
        // background around it.
        if (difference <= untouched)
            continue;
        // Taken as an absolute value for each pixel, or parts brighter than the background would
        // cancel out darker ones. A grey of 151 over a grey of 100 adds 0.2.
        sum += std::abs(luminance(with, i) - luminance(without, i));
        ++covered;
    }
    // An object that covers nothing gives 0 and not a division by zero, so one that is out of
    // sight fails its check.
    return covered ? sum / float(covered) : 0.0f;
}

TEST(SpaceCrew, EachStandsOutFromTheMoonAndTheSkyBehindIt)
{
    // As the deer sees them some way off, where they come in: towards the sun as well as away from it.
    PlayerGame game({.scene = SceneName::Space});
    game.RunFor(0.8f);
    game.Tap("Menu"); // Past the opening.
    game.RunFor(0.5f);
    // The pictures would show the opening if the tap had not ended it.
    ASSERT_FALSE(CityTimelineManager::Instance()->IsTimelinePlaying());
    for (EnemyArrivals* arrivals : FindAll<EnemyArrivals>())
        arrivals->SetEnabled(false); // Only the one looked at stands on the moon.
    for (EnemyController* member : FindAll<EnemyController>())
        member->Object().DestroyLater();
    // DestroyLater only marks the members, and this step lets them go before the first one is
    // spawned and looked up by type.
    game.Step();
    for (float heading : {0.0f, 180.0f}) {
        const Vec3 ahead = Yaw(heading) * axis::forward;
        // The eye stands 2 metres in front of the deer and looks away from it, which keeps the
        // deer out of the picture.
        const Vec3 eye = game.Position() + axis::up * 1.4f + ahead * 2.0f;
        for (EnemyType type : {EnemyType::You_Sheep, EnemyType::You_Dog, EnemyType::You_Bear, EnemyType::You_Koala,
                               EnemyType::You_Saru}) {
            game.SpawnEnemies(type, 1, game.Position() + ahead * 22.0f);
            EnemyController& member = Only(type);
            member.behaviourGraph->SetEnabled(false);
            game.LookFrom(eye, member.Object().Position() + axis::up);
            game.RunFor(0.3f);
            const Texture with = game.Picture();
            // No time passes between the two pictures, so the member is all that differs between
            // them. The first has to be taken before this line hides it.
            member.Object().SetActive(false);
            const float contrast = Contrast(with, game.Picture());
            EXPECT_GT(contrast, 0.14f) << EnumName(type) << " melts into what lies behind it at " << heading
                                       << " degrees: " << contrast;
            member.Object().DestroyLater();
            game.Step();
        }
    }
}

TEST(SpaceCrew, NobodyArrivesBesideTheDeerOrBehindTheCamera)
{
    PlayerGame game(Moon());
    game.RunFor(0.5f);
    const Vec3 deer = game.Position();
    Vec3 ahead = game.Eye().Forward();
    // Flattened and brought back to length 1, so that the offsets below are true distances along
    // the ground.
    ahead.y = 0.0f;
    ahead = Normalized(ahead);
    auto& arrivals = Scenes().Active().Add("Crew").Add<EnemyArrivals>();
    arrivals.clearance = 12.0f;
    SceneObject& beside = Scenes().Active().Add("Beside", deer + ahead * 3.0f);
    // At 16 metres this post is beyond the clearance of 12, so only the view can rule it out. The
    // post beside the deer, at 3 metres, fails on the clearance.
    SceneObject& behind = Scenes().Active().Add("Behind", deer - ahead * 16.0f);
    SceneObject& inSight = Scenes().Active().Add("In Sight", deer + ahead * 22.0f);
    SceneObject& inSightToo =
        Scenes().Active().Add("In Sight Too", deer + ahead * 20.0f + Cross(ahead, axis::up) * 6.0f);
    arrivals.nextWhenStanding = 0; // The last group's post only stands by.
    // Both posts of the first group are unfit, and the two in sight lie 22 and about 20.9 metres
    // off. These two are about 6.3 metres apart, so the check for more than 3 metres between the
    // arrivals tells two posts from one.
    arrivals.groups = {{{beside, EnemyType::You_Sheep}, {behind, EnemyType::You_Sheep}},
                       {{inSight, EnemyType::You_Dog}, {inSightToo, EnemyType::You_Dog}}};
    game.RunFor(0.05f);

    const std::vector<EnemyController*> crew = FindAll<EnemyController>();
    ASSERT_EQ(crew.size(), 2u);
    EXPECT_GT(Distance(crew[0]->Object().Position(), crew[1]->Object().Position()), 3.0f) << "both came on one post";
    for (const EnemyController* member : crew) {
        const Vec3 at = member->Object().Position();
        EXPECT_GE(Distance(at, deer), 12.0f) << "arrived beside the deer";
        EXPECT_TRUE(game.InView(at)) << "arrived out of the picture";
    }
}

TEST(SpaceCrew, TheirBlowsThrowTheDeerBackAlongTheGroundRatherThanUp)
{
    for (EnemyType type : {EnemyType::You_Bear, EnemyType::You_Saru, EnemyType::You_Deer_Future}) {
        PlayerGame game(Moon());
        game.SpawnEnemies(type, 1, {0, 0, 6});
        ASSERT_TRUE(game.RunUntil([&] { return game.State() == VSTATE::Ragdoll; }, 15.0f)) << EnumName(type);
        // Where the deer and its striker are when the fall is first seen. The rise and the throw
        // are both measured from here.
        const Vec3 struck = game.Position();
        const Vec3 striker = Only(type).Object().Position();
        float highest = struck.y;
        // Ends when the deer is on its way down and within 0.2 of its starting height. Until then
        // each call keeps the highest point, so the peak is known when the wait is over.
        ASSERT_TRUE(game.RunUntil(
            [&] {
                highest = std::max(highest, game.Position().y);
                return game.Position().y < struck.y + 0.2f && game.Velocity().y < 0.0f;
            },
            5.0f))
            << EnumName(type);
        EXPECT_LT(highest - struck.y, 2.5f) << EnumName(type);
        EXPECT_GT(Length(Horizontal(game.Position() - striker)), Length(Horizontal(struck - striker)) + 2.0f)
            << EnumName(type);
    }
}

} // namespace
} // namespace vorrel

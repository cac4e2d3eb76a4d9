/*
 * Plays the story from the boss dog to the hospital as a player would, with stick, buttons and
 * clicks. The longer waits are RunUntil calls whose condition also acts: it gives the step up when
 * Recover returns true, and otherwise steers, aims or kicks. SkipCutscene and GetUp keep their
 * timers in the StoryPlayer from one call to the next, so they work by being called again and
 * again. The two long functions chain these helpers into chapters in which each step starts where
 * the last one ended.
 */
#include "playthroughs/story_player.h"

#include "content/city/city_places.h"
#include "drive/screen_texts.h"
#include "engine/base/enum_names.h"
#include "engine/scene/find.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/user_data.h"
#include "engine/time/clock.h"
#include "engine/ui/phrases.h"
#include "game/audio/bgm.h"
#include "game/audio/bgm_manager.h"
#include "game/core/save_key_utility.h"
#include "game/core/scene_name.h"
#include "game/mechanisms/switches/portal_guide.h"
#include "game/mechanisms/switches/switch.h"
#include "game/player/checkers/vgrab_checker.h"
#include "game/player/equipment/grabbable.h"
#include "game/player/health/vstatus.h"
#include "game/world/boss_dog/boss_dog.h"
#include "game/world/boss_dog/boss_dog_hit_box.h"
#include "game/world/boss_dog/boss_dog_only.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/enemies/enemy_controller.h"
#include "game/world/enemy_manager.h"
#include "game/world/era_manager.h"
#include "game/world/zones/zone_manager.h"

#include <gtest/gtest.h>

namespace vorrel {
namespace {

namespace place = city::place;

bool IsAlive(const EnemyController& enemy)
{
    return enemy.HP > 0.0f && enemy.Object().IsActive();
}

bool AnyShown(const std::vector<Ref<SceneObject>>& signs)
{
    return std::ranges::any_of(signs, [](const Ref<SceneObject>& sign) { return sign && sign->IsActive(); });
}

/// Whether the signs of the dog's plate or of the deer's plate show the way.
std::pair<bool, bool> PlateSignsShown()
{
    const plates::PortalGuide* guide = FindFirst<plates::PortalGuide>();
    // Without a guide in the scene both count as hidden. The order is dog first, then deer.
    return guide ? std::pair{AnyShown(guide->dogPlateSigns), AnyShown(guide->deerPlateSigns)} : std::pair{false, false};
}

/// Outside the future's arena gate, on the way in from the street.
constexpr Vec3 futureArenaApproach{68.0f, 0.2f, 90.0f};
constexpr Vec3 bossDeerWay{106.0f, 0.0f, 90.0f};

/// From the dog's plate on the arena's forecourt to the deer's before the portal, along the streets that its cable
/// follows.
constexpr std::array streetsToThePortal{Vec3(56, 0, 90), Vec3(56, 0, 32), Vec3(28, 0, 32), Vec3(28, 0, -80),
                                        Vec3(-11, 0, -80)};

} // namespace

std::string StoryPlayer::SceneNow() const
{
    return Scenes().Active().Name();
}

void StoryPlayer::SteerAlong(const Vec3& way)
{
    // Turns a direction in the world into one for the stick by taking off the view's heading. With
    // the view and the way both at 90 degrees, the push is straight forward, {0, 1}. The way must
    // not be zero in plan, as it is normalized.
    const Vec3 push = Yaw(-Heading(Eye().Forward())) * Normalized(Horizontal(way));
    SetLeftStick({push.x, push.z});
}

void StoryPlayer::Steer(const Vec3& point)
{
    const Vec3 way = Horizontal(point - Position());
    // On the point there is no direction left to normalize, so the stick is let go instead.
    if (Length(way) < 1e-3f)
        return SetLeftStick({});
    Aim(point + axis::up);
    SteerAlong(way);
}

bool StoryPlayer::SkipCutscene()
{
    // Returns true while a cut-scene plays, and has then made a step itself, so a bare loop on it
    // moves the game on. It lets half a second of real time pass, taps Menu and starts the wait
    // again, so a scene that plays on gets another tap. cutscenesSkipped counts these taps.
    const CityTimelineManager* cutscenes = CityTimelineManager::Instance();
    if (!cutscenes || !cutscenes->IsTimelinePlaying()) {
        watchingSince.reset();
        return false;
    }
    SetLeftStick({});
    Release("Attack");
    if (!watchingSince)
        watchingSince = Time().RealNow();
    else if (Time().RealNow() - *watchingSince > 0.5f) {
        Tap("Menu");
        watchingSince.reset();
        ++cutscenesSkipped;
    }
    Step();
    return true;
}

bool StoryPlayer::GetUp()
{
    // limpSince is renewed in every call made while the deer is not limp, so it marks the last
    // moment before the fall. Once 0.3 s have passed since then, each call taps Jump until the
    // state changes. Without calls before the fall, the wait would seem over at once.
    if (State() != VSTATE::Ragdoll) {
        limpSince = Time().Now();
        return false;
    }
    Release("Attack");
    SetLeftStick({});
    if (Time().Now() - limpSince > 0.3f)
        Tap("Jump");
    return true;
}

// Takes a function, not a point, so the target may move: it is asked anew in each step. Returns
// false when the time runs out, and lets the stick go in either case. Height is left out of the
// distance.
bool StoryPlayer::WalkTo(const std::function<Vec3()>& point, float near, float seconds)
{
    // Walked into something that does not give way, such as a car that waits in its lane, it steps aside for a moment
    // and goes on, as a player would walk round it.
    Vec3 checkedAt = Position();
    float checkedSince = Time().Now();
    float asideUntil = 0.0f;
    float side = 1.0f;
    const bool arrived = RunUntil(
        [&] {
            if (Recover())
                return false;
            const Vec3 way = Horizontal(point() - Position());
            if (Time().Now() < asideUntil) {
                Aim(point() + axis::up);
                // Straight across the way with 0.3 of it added, about 73 degrees off the line, so
                // it still heads a little forward.
                SteerAlong(Normalized(Cross(way, axis::up) * side + way * 0.3f));
            } else
                Steer(point());
            // Less than 0.5 m gained in 2 s, with the point still out of reach, means stuck. Stuck
            // at 2.0 s, the deer steps aside until 3.5 s and is looked at again after 4.0 s. The
            // side flips each time, so a second try goes round the other way.
            if (Time().Now() - checkedSince > 2.0f) {
                if (Length(Horizontal(Position() - checkedAt)) < 0.5f && Length(way) >= near) {
                    asideUntil = Time().Now() + 1.5f;
                    side = -side;
                }
                checkedAt = Position();
                checkedSince = Time().Now();
            }
            return Length(way) < near;
        },
        seconds);
    SetLeftStick({});
    return arrived;
}

bool StoryPlayer::WalkTo(const Vec3& point, float near, float seconds)
{
    return WalkTo([point] { return point; }, near, seconds);
}

EnemyController* StoryPlayer::Nearest() const
{
    EnemyController* nearest = nullptr;
    for (EnemyController* enemy : FindAll<EnemyController>()) {
        const float distance = Distance(enemy->Object().Position(), Position());
        // The dead and the inactive are passed over, and the result is null when no other is left;
        // callers have to test for that.
        if (IsAlive(*enemy) && (!nearest || distance < Distance(nearest->Object().Position(), Position())))
            nearest = enemy;
    }
    return nearest;
}

BossDog* StoryPlayer::Dog() const
{
    return FindFirst<BossDog>();
}

Ref<BossDogHitBox> StoryPlayer::Part(BossDogHitType type) const
{
    for (BossDogHitBox* part : FindAll<BossDogHitBox>()) {
        if (part->hitType == type)
            return *part;
    }
    // An empty Ref, which KickDown takes for a part already down.
    return nullptr;
}

// Success is a part that is broken or gone. Out of reach the deer walks up with the attack let go;
// in reach it stands, aims and kicks.
bool StoryPlayer::KickDown(const Ref<BossDogHitBox>& part, float reach, float seconds)
{
    int frames = 0;
    const bool isDown = RunUntil(
        [&] {
            if (!part || part->HasBreak())
                return true;
            if (Recover())
                return false;
            const Vec3 target = part->Object().Position();
            if (Length(Horizontal(target - Position())) > reach) {
                Release("Attack");
                Steer(target);
                return false;
            }
            SetLeftStick({});
            Aim(target);
            // A held button has to come up before it can be pressed again: it is let go on counted
            // steps 20, 40 and 60, and pressed on the 19 before each.
            ++frames % 20 == 0 ? Release("Attack") : Press("Attack");
            return false;
        },
        seconds);
    Release("Attack");
    return isDown;
}

bool StoryPlayer::Choose(std::string_view phrase, float seconds)
{
    const std::string& words = Phrase(std::string(phrase));
    // The click needs the words' place on the screen, so FindText comes only once they are shown;
    // on a timeout nothing is clicked.
    if (!RunUntil([&] { return IsShown(words); }, seconds))
        return false;
    Click(*FindText(words));
    return true;
}

// Runs from the arena's gate to the arrival in the future. A failed ASSERT ends this function but
// not its caller.
void BeatTheDogAndTravelToTheFuture(StoryPlayer& game)
{
    game.Teleport(place::arenaGate.position + Vec3(-8, 0.2f, 0));
    ASSERT_TRUE(game.RunUntil(
        [&] {
            game.Steer(place::arenaDog.position);
            return CityTimelineManager::Instance()->IsTimelinePlaying();
        },
        10.0f))
        << "walking in through the gate wakes the dog";
    ASSERT_TRUE(game.RunUntil([&] { return !game.Recover() && game.Dog(); }, 5.0f))
        << "a skipped cut-scene still leaves the dog awake";
    BossDog& dog = *game.Dog();

    // Each arm goes in two steps: the police car on it is broken by kicks, then the deer stands on
    // that side's switch until the arm is torn off.
    for (const auto& [car, isRight] :
         {std::pair{BossDogHitType::PoliceCarR, true}, std::pair{BossDogHitType::PoliceCarL, false}}) {
        SCOPED_TRACE(isRight ? "right" : "left");
        ASSERT_TRUE(game.KickDown(game.Part(car), 2.8f)) << "the car on the arm can be smashed";
        const Ref<plates::Switch> button = isRight ? dog.switch_R : dog.switch_L;
        const auto isTorn = [&] { return (isRight ? dog.ArmSTATE_R : dog.ArmSTATE_L) == BossDog::ArmSTATE::ArmBroken; };
        ASSERT_TRUE(game.RunUntil(
            [&] {
                if (!game.Recover())
                    game.Steer(button->Object().Position());
                return isTorn();
            },
            40.0f))
            << "standing on the freed switch tears the arm off";
    }

    const Ref<BossDogOnly> body = *dog.dogOnly->Get<BossDogOnly>();
    ASSERT_TRUE(game.RunUntil([&] { return body->IsSpinning(); }, BossDogOnly::spinWait + 1.0f))
        << "the body spins 3 s after the second arm goes";
    ASSERT_TRUE(game.KickDown(game.Part(BossDogHitType::Dog), 4.0f)) << "the spinning body can be beaten";
    ASSERT_TRUE(game.RunUntil([&] { return !body->Object().IsActive(); }, 5.0f));
    EXPECT_EQ(EnemyManager::Instance()->EnemyCount, 0) << "the dog counted as the police of the arena";

    Grabbable* carcass = nullptr;
    for (Grabbable* grabbable : FindAll<Grabbable>()) {
        // The dog is told from other things to grab by the SwitchKey among its children.
        if (grabbable->Object().GetInChildren<plates::SwitchKey>())
            carcass = grabbable;
    }
    ASSERT_NE(carcass, nullptr) << "the beaten dog is left to carry";
    const Ref<SceneObject> held = carcass->Object();
    ASSERT_TRUE(game.RunUntil(
        [] {
            return PlateSignsShown() == std::pair{true, false};
        },
        1.0f))
        << "a beam of light and a pin on the map show where the dog goes";

    ASSERT_TRUE(game.WalkTo([&] { return held->Position(); }, 2.0f, 30.0f));
    EXPECT_TRUE(game.RunUntil([] { return IsShown(Phrase("hud.carry_dog")); }, 2.0f))
        << "by the dog, a prompt says how to carry it";

    // As a player would, it tries again from nearer or farther when the hand closes on nothing.
    for (const float reach : {1.2f, 0.9f, 0.6f, 1.5f, 0.3f}) {
        ASSERT_TRUE(game.WalkTo([&] { return held->Position(); }, reach, 30.0f));
        // Human stays pressed when the loop breaks, because letting it go drops the body. Three
        // steps pass before the grab is read, and after a miss half a second before the next try.
        game.Press("Human");
        game.Step(3);
        if (game.Hub().VGrabCheckerScript->isGrabing)
            break;
        game.Release("Human");
        game.RunFor(0.5f);
    }
    ASSERT_TRUE(game.Hub().VGrabCheckerScript->isGrabing) << "the human takes the dog up";

    // Out of the gate, the body in the human's hand, to the dog's plate on the forecourt.
    const float pickedUpAt = Time().Now();
    // Index 1 is the dog's plate and 0 the deer's. The last walk aims the deer off the plate by
    // the body's offset: with the body 1 m ahead in x, it stops 1 m short in x, and the body is
    // over the plate.
    const Vec3 dogPlate = place::timePortalPlates[1].position;
    ASSERT_TRUE(game.WalkTo(place::arenaGate.position + Vec3(4, 0, 0), 2.5f, 40.0f))
        << "stuck at " << game.Position().x << ", " << game.Position().z;
    // The body hangs from the hand in front: it is the body that must be over the plate.
    ASSERT_TRUE(game.WalkTo([&] { return dogPlate + Horizontal(game.Position() - held->Position()); }, 0.4f, 20.0f));
    ASSERT_TRUE(game.Hub().VGrabCheckerScript->isGrabing);
    game.RunFor(1.0f); // Stands still, so that the body is not flung on.
    game.Release("Human");
    game.RunFor(1.0f);
    EXPECT_LT(Length(Horizontal(held->Position() - dogPlate)), 2.0f) << "the body lies on the plate";
    EXPECT_LT(Time().Now() - pickedUpAt, 30.0f) << "the carry takes well under a minute";
    ASSERT_TRUE(game.RunUntil(
        [] {
            return PlateSignsShown() == std::pair{false, true};
        },
        3.0f))
        << "with the dog's plate down, the signs move on to the deer's";

    // The deer trots along the dog's cable, down the streets to its own plate before the portal.
    const float setOutAt = Time().Now();
    // WalkTo steers straight at its point, so the streets are followed corner by corner, loosely
    // at 2.5 m; the plate after them is met within 0.6 m.
    for (const Vec3& corner : streetsToThePortal)
        ASSERT_TRUE(game.WalkTo(corner, 2.5f, 60.0f)) << "stuck at " << game.Position().x << ", " << game.Position().z;
    ASSERT_TRUE(game.WalkTo(place::timePortalPlates[0].position, 0.6f, 20.0f));
    ASSERT_TRUE(game.RunUntil([&] { return CityTimelineManager::Instance()->IsTimelinePlaying(); }, 5.0f))
        << "with the deer on its plate and the dog on its own, the portal opens";
    EXPECT_LT(Time().Now() - setOutAt, 90.0f) << "a trot along the streets";
    EXPECT_TRUE(SaveStore().Load(SaveKeyUtility::TimeTravelOpened, false));
    ASSERT_TRUE(game.RunUntil([&] { return !game.Recover(); }, 8.0f));
    EXPECT_EQ(PlateSignsShown(), (std::pair{false, false})) << "the open portal's plates need no more signs";
    EXPECT_TRUE(game.RunUntil([] { return AnyShown(FindFirst<plates::PortalGuide>()->portalSigns); }, 2.0f))
        << "the ring itself shows the way on";

    ASSERT_TRUE(game.RunUntil(
        [&] {
            game.Steer(place::timePortal.position - Vec3(0, 0, 10)); // In from the plates' side.
            return EraManager::IsTravering();
        },
        15.0f))
        << "the open portal takes the deer";
    game.SetLeftStick({});
    const float start = Time().RealNow();
    ASSERT_TRUE(game.RunUntil([&] { return game.SceneNow() == SceneName::CityFuture; }, 15.0f));
    EXPECT_NEAR(Time().RealNow() - start, EraManager::travelSeconds, 0.8f) << "the loading takes a moment too";
    EXPECT_EQ(EraManager::CurrentEra(), EraType::Future);
}

namespace {

/// Closes in on the future deer and kicks, mashing the button, until its stage gives way to the next scene.
bool BeatTheFutureDeer(StoryPlayer& game, float seconds)
{
    int frames = 0;
    return game.RunUntil(
        [&] {
            if (game.SceneNow() != SceneName::CityFutureBossDeer)
                return true;
            if (game.Recover())
                return false;
            const EnemyController* boss = game.Nearest();
            // No live enemy is not yet the end; the loop goes on until the scene changes.
            if (!boss) {
                game.Release("Attack");
                return false;
            }
            const Vec3 at = boss->Object().Position();
            if (Distance(Horizontal(at), Horizontal(game.Position())) > 1.8f)
                game.SteerAlong(at - game.Position());
            else
                game.SetLeftStick({});
            game.Aim(at + axis::up);
            ++frames % 20 == 0 ? game.Release("Attack") : game.Press("Attack");
            return false;
        },
        seconds);
}

/// Charges the antler beam at the nearest of the crew and lets it go, until none is left standing.
bool ClearSpace(StoryPlayer& game, float seconds)
{
    // Negative while the button is up, otherwise the time it was pressed. Pressed at 10.0 s, it is
    // let go in the first step after 11.2 s, and the next step with a target presses it again.
    float heldSince = -1.0f;
    return game.RunUntil(
        [&] {
            if (game.Recover())
                return false;
            // The end is known by the load scene being loaded or requested; an empty field alone
            // does not finish the run.
            if (Scenes().IsLoadedOrRequested(SceneName::LoadScene))
                return true;
            const EnemyController* target = game.Nearest();
            if (!target) {
                game.Release("Attack");
                return false;
            }
            game.Aim(target->HPBarAndRagdollPosition->Position());
            if (heldSince < 0.0f) {
                game.Press("Attack");
                heldSince = Time().Now();
            } else if (Time().Now() - heldSince > 1.2f) {
                game.Release("Attack");
                heldSince = -1.0f;
            }
            return false;
        },
        seconds);
}

} // namespace

// Goes through the boss deer, the first ending and space to the hospital. The game has to stand in
// the future's city already when this is called.
void BeatTheFutureDeerAndClearSpace(StoryPlayer& game)
{
    game.RunFor(1.0f);
    // Each pass makes its own step inside SkipCutscene, so the empty body does not stall the game.
    while (game.SkipCutscene()) {
    }

    // The boss zone in the middle of the future's arena, and Mount.
    game.Teleport(futureArenaApproach);
    ASSERT_TRUE(game.WalkTo(bossDeerWay, 1.5f, 20.0f)) << "the way into the arena is open";
    // The zone has to be current before Mount is tapped, for here that button starts the travel.
    ASSERT_TRUE(game.RunUntil([] { return ZoneManager::CurrentZoneType() == ZoneType::BossDeer; }, 2.0f));
    game.Tap("Mount");
    ASSERT_TRUE(game.RunUntil([] { return EraManager::IsTravering(); }, 1.0f));
    ASSERT_TRUE(game.RunUntil([&] { return game.SceneNow() == SceneName::CityFutureBossDeer; }, 15.0f));
    EXPECT_EQ(EraManager::CurrentEra(), EraType::BossDeer);

    // Its opening, the fight with its turn at half health, and its fall.
    game.RunFor(0.5f);
    EXPECT_TRUE(CityTimelineManager::Instance()->IsTimelinePlaying()) << "the stage opens with its cut-scene";
    const int skippedBefore = game.cutscenesSkipped;
    ASSERT_TRUE(BeatTheFutureDeer(game, 240.0f))
        << "the future deer can be beaten by kicks; the deer has " << game.Hub().VStatusScript->DeerHP << ", in state "
        << EnumName(game.State()) << ", the boss " << (game.Nearest() ? game.Nearest()->HP : 0.0f);
    EXPECT_GT(game.cutscenesSkipped, skippedBefore);
    ASSERT_TRUE(game.RunUntil([&] { return game.SceneNow() == SceneName::CityFutureBossDeer2; }, 15.0f));

    // The first ending: its music, its credits, and the way on into space.
    game.RunFor(1.0f);
    EXPECT_EQ(BGMManager::Playing(), BGMManager::BGM().BGM_Suspence);
    EXPECT_TRUE(IsShown(Phrase("ending.first.title")));
    ASSERT_TRUE(game.Choose("credits.to_space", 12.0f));
    ASSERT_TRUE(game.RunUntil([&] { return game.SceneNow() == SceneName::Space; }, 15.0f));
    EXPECT_EQ(EraManager::CurrentEra(), EraType::Space);

    // Space: the crew against the antler beam, no waves, and the end on to the hospital.
    game.RunFor(1.0f);
    ASSERT_TRUE(ClearSpace(game, 300.0f)) << "the crew can be beaten with the beam";
    ASSERT_TRUE(game.RunUntil([&] { return game.SceneNow() == SceneName::Hospital; }, 20.0f));
}

} // namespace vorrel

#include "content/city/city_places.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/user_data.h"
#include "engine/time/clock.h"
#include "game/core/save_key_utility.h"
#include "game/core/scene_name.h"
#include "game/mechanisms/switches/switch.h"
#include "game/player/checkers/vgrab_checker.h"
#include "game/player/equipment/grabbable.h"
#include "game/world/boss_dog/boss_dog.h"
#include "game/world/boss_dog/boss_dog_hit_box.h"
#include "game/world/boss_dog/boss_dog_only.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/enemies/enemy_controller.h"
#include "game/world/enemy_manager.h"
#include "game/world/era_manager.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

namespace place = city::place;

/// A player who has reached level A, and now goes to the arena, beats the dog and carries it to the portal, by stick
/// and buttons alone. Teleports stand in only for walks through the streets between the places.
class Challenger : public PlayerGame {
public:
    Challenger() : PlayerGame({.saved = {{SaveKeyUtility::ReachedLV_B, "true"}, {SaveKeyUtility::ReachedLV_A, "true"}}})
    {
        RunFor(1.0f);
    }

    BossDog* Dog() const
    {
        const std::vector<BossDog*> found = FindAll<BossDog>();
        return found.empty() ? nullptr : found.front();
    }

    /// Pushes the stick towards the point, as seen from the camera.
    void Steer(const Vec3& point)
    {
        const Vec3 way = Horizontal(point - Position());
        if (Length(way) < 1e-3f)
            return SetLeftStick({});
        Aim(point + Vec3(0, 1.0f, 0));
        const Vec3 push = Yaw(-Heading(Eye().Forward())) * Normalized(way);
        SetLeftStick({push.x, push.z});
    }

    /// Skips a cut-scene and gets up after a blow, as a player would; true when that took the frame.
    bool Recover()
    {
        if (CityTimelineManager::Instance()->IsTimelinePlaying()) {
            SetLeftStick({});
            Release("Attack");
            Tap("Menu");
            RunFor(0.3f);
            return true;
        }
        if (State() == VSTATE::Ragdoll) {
            Release("Attack");
            SetLeftStick({});
            RunFor(0.3f);
            Tap("Jump");
            return true;
        }
        return false;
    }

    /// Walks to within `reach` of the point; false if it takes too long.
    bool WalkTo(const std::function<Vec3()>& point, float reach, float limit = 30.0f)
    {
        const bool isThere = RunUntil(
            [&] {
                if (Recover())
                    return false;
                Steer(point());
                return Length(Horizontal(point() - Position())) < reach;
            },
            limit);
        SetLeftStick({});
        return isThere;
    }

    /// Walks up to the part and kicks it, again and again, until it breaks.
    bool KickDown(const Ref<BossDogHitBox>& part, float reach, float limit = 90.0f)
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
                ++frames % 20 == 0 ? Release("Attack") : Press("Attack");
                return false;
            },
            limit);
        Release("Attack");
        return isDown;
    }

    Ref<BossDogHitBox> Part(BossDogHitType type) const
    {
        for (BossDogHitBox* part : FindAll<BossDogHitBox>()) {
            if (part->hitType == type)
                return *part;
        }
        return nullptr;
    }
};

TEST(DogChapter, TheDogIsBeatenCarriedOntoItsPlateAndThePortalLeadsToTheFuture)
{
    Challenger game;
    const Vec3 beforeGate = place::arenaGate.position + Vec3(-8, 0.2f, 0);
    game.Teleport(beforeGate);
    ASSERT_TRUE(game.RunUntil(
        [&] {
            game.Steer(place::arenaDog.position);
            return CityTimelineManager::Instance()->IsTimelinePlaying();
        },
        10.0f))
        << "walking in through the gate wakes the dog";
    game.RunFor(1.0f);
    ASSERT_TRUE(game.RunUntil([&] { return !game.Recover() && game.Dog(); }, 5.0f))
        << "a skipped cut-scene still leaves the dog awake";
    BossDog& dog = *game.Dog();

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
        if (grabbable->Object().GetInChildren<plates::SwitchKey>())
            carcass = grabbable;
    }
    ASSERT_NE(carcass, nullptr) << "the beaten dog is left to carry";
    const Ref<SceneObject> held = carcass->Object();
    // As a player would, it tries again from nearer or farther when the hand closes on nothing.
    for (const float reach : {1.2f, 0.9f, 0.6f, 1.5f, 0.3f}) {
        ASSERT_TRUE(game.WalkTo([&] { return held->Position(); }, reach));
        game.Press("Human");
        game.Step(3);
        if (game.Hub().VGrabCheckerScript->isGrabing)
            break;
        game.Release("Human");
        game.RunFor(0.5f);
    }
    ASSERT_TRUE(game.Hub().VGrabCheckerScript->isGrabing) << "the human takes the dog up";

    // Out of the gate and through the streets, the body in the human's hand, to the dog's plate before the portal.
    const Vec3 dogPlate = place::timePortalPlates[1].position;
    for (const Vec3& corner :
         {place::arenaGate.position + Vec3(4, 0, 0), place::arenaGate.position - Vec3(6, 0, 0), Vec3(56, 0, 90),
          Vec3(56, 0, 28), Vec3(28, 0, 28), Vec3(28, 0, -80), Vec3(3, 0, -80), dogPlate}) {
        ASSERT_TRUE(game.WalkTo([&] { return corner; }, 2.5f, 120.0f))
            << "stuck at " << game.Position().x << ", " << game.Position().z;
        ASSERT_TRUE(game.Hub().VGrabCheckerScript->isGrabing)
            << "dropped at " << game.Position().x << ", " << game.Position().z;
    }
    // The body hangs from the hand in front: it is the body that must be over the plate.
    ASSERT_TRUE(game.WalkTo([&] { return dogPlate + Horizontal(game.Position() - held->Position()); }, 0.4f));
    game.RunFor(1.0f); // Stands still, so that the body is not flung on.
    game.Release("Human");
    game.RunFor(1.0f);
    EXPECT_LT(Length(Horizontal(held->Position() - dogPlate)), 2.0f) << "the body lies on the plate";

    ASSERT_TRUE(game.WalkTo([&] { return place::timePortalPlates[0].position; }, 0.6f));
    ASSERT_TRUE(game.RunUntil([&] { return CityTimelineManager::Instance()->IsTimelinePlaying(); }, 5.0f))
        << "with the deer beside the dog the portal opens";
    EXPECT_TRUE(SaveStore().Load(SaveKeyUtility::TimeTravelOpened, false));
    ASSERT_TRUE(game.RunUntil([&] { return !game.Recover(); }, 5.0f));

    const Vec3 portalPlace = place::timePortal.position;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            game.Steer(portalPlace - Vec3(0, 0, 10)); // In from the plates' side.
            return EraManager::IsTravering();
        },
        15.0f))
        << "the open portal takes the deer";
    game.SetLeftStick({});
    const float start = Time().RealNow();
    ASSERT_TRUE(game.RunUntil([] { return Scenes().Active().Name() == SceneName::CityFuture; }, 15.0f));
    EXPECT_NEAR(Time().RealNow() - start, EraManager::travelSeconds, 0.6f);
    EXPECT_EQ(EraManager::CurrentEra(), EraType::Future);
}

} // namespace
} // namespace vorrel

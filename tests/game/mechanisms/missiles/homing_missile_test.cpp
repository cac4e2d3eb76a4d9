/*
 * Launches missiles in a small test world, lets time pass and reads the outcome from what is left
 * in the scene. Launch builds a template whose settings are written by a callback before the first
 * frame runs, and hands back a reference that turns empty once the missile is gone. Target
 * supplies something to search for, while Blast and Listener record the effect and the message a
 * missile leaves behind. Loops that share one world clear away the objects of a case and run a
 * frame before the next one.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "game/core/update_manager.h"
#include "game/mechanisms/missiles/missile_guidance.h"
#include "game/mechanisms/missiles/missile_lifecycle.h"

#include "support/physics_props.h"
#include "support/test_world.h"

namespace vorrel::kestro {
namespace {

/// Marks a spawned explosion.
class Blast : public Component {};

/// Writes down the messages that reach it.
class Listener : public Component, public MissileMessageReceiver {
public:
    std::vector<std::pair<std::string, std::optional<MissileValue>>> heard;

    bool OnMissileMessage(std::string_view name, const MissileValue* value) override
    {
        // The value is copied so that the test can read it after the call has ended. A null
        // pointer is kept as an empty optional, which tells a message without a value from one
        // with it.
        heard.emplace_back(std::string(name), value ? std::optional(*value) : std::nullopt);
        return true;
    }
};

Template BlastTemplate()
{
    return Template("Blast", [](SceneObject& root) { root.Add<Blast>(); });
}

class HomingMissile : public testing::Test {
protected:
    TestWorld world;
    // Members are built in declaration order, so this has to stay below world, which must exist
    // before NewObject runs.
    UpdateManager& manager = NewObject("Scheduler").Add<UpdateManager>();

    /// A missile at `at` facing +Z, with its lifetime part and whatever `configure` switches on.
    Ref<SceneObject> Launch(const Vec3& at, const std::function<void(KestroMissile&)>& configure)
    {
        const Template source("Missile", [configure](SceneObject& root) {
            root.Add<BoxCollider>().size = {0.3f, 0.3f, 1.0f};
            root.Add<Rigidbody>().SetUseGravity(false);
            auto& missile = root.Add<KestroMissile>();
            missile.m_isActiveDestroyComp = true;
            configure(missile);
        });
        return &Instantiate(source, {.position = at});
    }

    SceneObject& Target(const Vec3& at, const std::string& tag = "Player")
    {
        SceneObject& target = NewObject("Player");
        target.tag = tag;
        target.SetPosition(at);
        return target;
    }
};

TEST_F(HomingMissile, EachFuseDetonatesOnlyWhenItsConditionHolds)
{
    using F = KestroMissile::FuseTypes;
    using H = KestroMissile::HeightTypes;
    struct Case {
        const char* what;
        F fuse;
        // Written to the time, distance and height settings alike; the fuse type decides which of
        // them counts.
        float setting;
        H height = H::Position;
        Vec3 travel{0, 0, 0}; ///< Metres a step along the missile's own axes.
        LayerMask mask{};
        bool explodes;
    };
    // The missile starts 5 m from its target and at height 10, so a distance of 6 fires and 4 does
    // not, a height of 20 lies above it, and a ray of 20 reaches the floor where one of 2 falls
    // short.
    const Case cases[] = {
        {"super-quick alone never", F::SuperQuick, 0, H::Position, {0, 0, 0}, {}, false},
        {"time 0 goes in the first frame", F::Time, 0, H::Position, {0, 0, 0}, {}, true},
        {"time 5 has not run out in a second", F::Time, 5, H::Position, {0, 0, 0}, {}, false},
        {"proximity within its distance", F::Proximity, 6, H::Position, {0, 0, 0}, {}, true},
        {"proximity beyond its distance", F::Proximity, 4, H::Position, {0, 0, 0}, {}, false},
        {"below the height while descending", F::Height, 20, H::Position, {0, -0.05f, 0}, {}, true},
        {"below the height while climbing", F::Height, 20, H::Position, {0, 0.05f, 0}, {}, false},
        {"ray down with no layers", F::Height, 20, H::Raycast, {0, -0.05f, 0}, {}, false},
        {"ray down reaching the ground", F::Height, 20, H::Raycast, {0, -0.05f, 0}, Layer::Ground, true},
        {"ray down too short", F::Height, 2, H::Raycast, {0, -0.05f, 0}, Layer::Ground, false},
    };
    props::Floor();
    for (const Case& test : cases) {
        Target({0, 10, 5});
        const Ref<SceneObject> missile = Launch({0, 10, 0}, [&](KestroMissile& settings) {
            settings.m_isActiveFuseComp = true;
            settings.m_fuseType = test.fuse;
            settings.m_time = test.setting;
            settings.m_targetDistance = test.setting;
            settings.m_height = test.setting;
            settings.m_heightType = test.height;
            settings.m_layerMask = test.mask;
            settings.m_isActiveSearchComp = true;
            settings.m_isActiveMovementComp = Length(test.travel) > 0;
            // The sign of y picks the direction and the length gives the speed, so {0, -0.05, 0}
            // becomes down at 0.05. Zero travel lands on up, which has no effect with movement
            // off.
            settings.m_direction =
                test.travel.y < 0 ? KestroMissile::MoveDirections::down : KestroMissile::MoveDirections::up;
            settings.m_minSpeed = settings.m_maxSpeed = Length(test.travel);
        });
        // The lifetime part is on too, with its default limits, so the cases that expect no
        // explosion also need those limits to exceed this second.
        world.RunFor(1.0f);
        EXPECT_EQ(!missile, test.explodes) << test.what;
        if (SceneObject* left = missile.Get())
            left->DestroyLater();
        if (SceneObject* target = FindObject("Player"))
            target->DestroyLater();
        // Destruction is put off until a frame runs; without it the next search could find the old
        // target.
        world.RunFrames();
    }
}

TEST_F(HomingMissile, ExplodesOnceWhenLifetimeFuseAndContactMeetInOneFrame)
{
    // The near face is at 0.6 - 0.1 = 0.5, just where the nose of the 1 m long missile ends, so
    // the two touch from the start.
    SceneObject& wall = props::Block({0, 0, 0.6f}, {4, 4, 0.2f}).Object();
    const Ref<SceneObject> missile = Launch({0, 0, 0}, [](KestroMissile& settings) {
        settings.m_destroyTimeMin = settings.m_destroyTimeMax = 0;
        settings.m_isActiveFuseComp = true;
        settings.m_fuseType = KestroMissile::FuseTypes::Time;
        settings.m_isActiveCollisionComp = true;
        settings.m_isActiveEffectComp = true;
        settings.m_explosionEffect = BlastTemplate();
    });
    // More than one frame, so that a second explosion from another trigger would have time to show
    // up in the count.
    world.RunFrames(3);
    EXPECT_FALSE(missile);
    EXPECT_EQ(FindAll<Blast>().size(), 1u);
    EXPECT_TRUE(wall.IsActive());
}

TEST_F(HomingMissile, WithEffectsOffTheTrailTemplateIsLeftAlone)
{
    const Template trail("Trail", [](SceneObject&) {});
    const Ref<SceneObject> missile = Launch({0, 0, 0}, [&](KestroMissile& settings) {
        settings.m_destroyTimeMin = settings.m_destroyTimeMax = 0.1f;
        settings.m_smokeEffect = trail;
        settings.m_explosionEffect = BlastTemplate();
    });
    world.RunFor(0.5f);
    EXPECT_FALSE(missile);
    EXPECT_TRUE(FindAll<Blast>().empty()) << "no effect part, no explosion";
    EXPECT_EQ(FindObject("Trail"), nullptr);
}

TEST_F(HomingMissile, TurnsTowardItsTargetAtTheSetRate)
{
    Target({10, 0, 0});
    const Ref<SceneObject> missile = Launch({0, 0, 0}, [](KestroMissile& settings) {
        settings.m_isActiveSearchComp = true;
        settings.m_isActiveMovementComp = true;
        settings.m_rotType = KestroMissile::RotateTypes::PerSecond;
        // Standing still keeps the bearing to the target fixed at 90 degrees, so the angle turned
        // depends on rate and time alone.
        settings.m_minSpeed = settings.m_maxSpeed = 0;
    });
    world.RunFor(0.5f);
    ASSERT_TRUE(missile);
    const float turned = Angle(missile->Forward(), axis::forward);
    EXPECT_NEAR(turned, 45.0f, 5.0f) << "90 degrees a second, for half a second";
    // At 90 degrees a second the 1.5 s in total would allow 135 degrees, so ending at 90 shows
    // that the turn stops at the target.
    world.RunFor(1.0f);
    EXPECT_NEAR(Angle(missile->Forward(), axis::right), 0.0f, 1.0f) << "and then it stays on the target";
}

TEST_F(HomingMissile, ReplansAroundAWallWhileItsSightStaysBlocked)
{
    props::Block({0, 0, 10}, {6, 4, 1});
    SceneObject& target = Target({0, 0, 20});
    const Ref<SceneObject> missile = Launch({0, 0, 0}, [](KestroMissile& settings) {
        settings.m_isActiveSearchComp = true;
        settings.m_isActiveAvoidComp = true;
        settings.m_enableAvoid = true;
        settings.m_createInterval = 0; // A check in every frame.
    });
    auto& avoidance = *missile->Get<CreateAvoidanceNode>();
    auto& settings = *missile->Get<KestroMissile>();
    // Ids are compared instead of references, because replaced nodes may be gone by the time two
    // lists are compared.
    const auto nodeIds = [&] {
        std::vector<int> ids;
        for (const Ref<SceneObject>& node : avoidance.m_nodes)
            ids.push_back(node->Id());
        return ids;
    };

    world.RunFrames(); // The search, then the first check, in the first frame.
    ASSERT_TRUE(avoidance.m_isCreate);
    const std::vector<int> first = nodeIds();
    ASSERT_EQ(first.size(), 4u) << "one beside each corner of the wall";
    for (const Ref<SceneObject>& node : avoidance.m_nodes) {
        // Wall centre and missile are both at height 0, so half-way is (0 + 0) / 2 = 0.
        EXPECT_NEAR(node->Position().y, 0.0f, 1e-3f) << "half-way between the wall's centre and the missile";
        EXPECT_GT(Distance(node->Position(), {0, 0, 10}), 10.0f) << "pushed out by 10";
        EXPECT_EQ(node->Parent(), FindObject(CreateAvoidanceNode::holderName));
    }
    EXPECT_NE(settings.FollowTarget.Get(), &target);
    EXPECT_NE(std::ranges::find(avoidance.m_nodes, settings.FollowTarget), avoidance.m_nodes.end());

    world.RunFrames();
    // The flag alternates from check to check, true in frames 1 and 3 and false in frame 2, and
    // the nodes are replaced when it is true.
    EXPECT_FALSE(avoidance.m_isCreate);
    EXPECT_EQ(nodeIds(), first) << "the check in between only chooses among the nodes";

    world.RunFrames();
    EXPECT_TRUE(avoidance.m_isCreate);
    const std::vector<int> third = nodeIds();
    EXPECT_EQ(third.size(), first.size());
    EXPECT_NE(third, first) << "every second check lays the nodes anew";

    // From here the line to the target runs along z = 20, well past the wall's far face at 10.5.
    settings.Object().SetPosition({12, 0, 20}); // Now in clear sight.
    world.RunFrames(2);
    EXPECT_EQ(settings.FollowTarget.Get(), &target);
    EXPECT_TRUE(avoidance.m_nodes.empty());
    missile->DestroyLater();
    world.RunFrames();
    EXPECT_NE(FindObject(CreateAvoidanceNode::holderName), nullptr) << "the shared holder stays";
}

TEST_F(HomingMissile, TheHitMessageCarriesItsValueOnlyForAMatchingTarget)
{
    struct Case {
        const char* what;
        std::string hitTag;
        std::vector<MissileValue> list;
        bool withValue;
    };
    // In the third case the tag matches, but the one-entry list has no room for the float, so the
    // message still arrives, without a value.
    const Case cases[] = {
        {"tag match", "Player", {}, true},
        {"another tag", "Wall", {}, false},
        {"a given list too short for the value", "Player", {MissileValue(1)}, false},
    };
    for (const Case& test : cases) {
        SceneObject& target = Target({0, 0, 30});
        // The near face at 1.5 - 0.25 = 1.25 is 0.75 ahead of the missile's nose, so this block is
        // struck long before the target at 30.
        SceneObject& struck = props::Block({0, 0, 1.5f}, {4, 4, 0.5f}).Object();
        struck.tag = test.hitTag;
        // It sits on the block because the message goes to the object struck, not to the target
        // searched for.
        auto& listener = struck.Add<Listener>();
        const Ref<SceneObject> missile = Launch({0, 0, 0}, [&](KestroMissile& settings) {
            settings.m_isActiveSearchComp = true;
            settings.m_isActiveMovementComp = true;
            settings.m_minSpeed = settings.m_maxSpeed = 0.2f;
            settings.m_isActiveCollisionComp = true;
            settings.m_rayCollider = KestroMissile::RayColliders::Line;
            settings.m_isActiveEventComp = true;
            settings.m_callMethodName = "OnMissileHit";
            settings.m_eventValues = KestroMissile::Values::Float;
            settings.m_floatValue = 2.5f;
            settings.m_valueList = test.list;
        });
        world.RunFor(1.0f);
        EXPECT_FALSE(missile) << test.what;
        ASSERT_EQ(listener.heard.size(), 1u) << test.what;
        EXPECT_EQ(listener.heard[0].first, "OnMissileHit");
        EXPECT_EQ(listener.heard[0].second.has_value(), test.withValue) << test.what;
        if (test.withValue) {
            EXPECT_EQ(std::get<float>(*listener.heard[0].second), 2.5f);
        }
        target.DestroyLater();
        struck.DestroyLater();
        world.RunFrames();
    }
}

} // namespace
} // namespace vorrel::kestro

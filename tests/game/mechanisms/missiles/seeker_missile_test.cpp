/*
 * Flies a seeker missile with nothing to chase, with a mark ahead and with a mark it overtakes,
 * and reads the result from its body's velocity and its found and lost events. Launch sets the
 * body's speed before adding the missile, so the chase starts from a body already moving. Handlers
 * are added before the world runs, so that the first event is counted.
 */
#include "engine/physics/rigidbody.h"
#include "game/core/update_manager.h"
#include "game/mechanisms/missiles/seeker_missile.h"

#include "support/test_world.h"

namespace vorrel::kestro {
namespace {

class Seeker : public testing::Test {
protected:
    TestWorld world;
    UpdateManager& manager = NewObject("Scheduler").Add<UpdateManager>();

    /// Flying along +Z at 6 m/s, without gravity.
    SeekerMissile3D2& Launch()
    {
        SceneObject& missile = NewObject("Seeker");
        auto& body = missile.Add<Rigidbody>();
        body.SetUseGravity(false);
        body.SetVelocity({0, 0, 6});
        return missile.Add<SeekerMissile3D2>();
    }

    static float Speed(const SeekerMissile3D2& missile)
    {
        return Length(missile.Object().Get<Rigidbody>()->Velocity());
    }
};

TEST_F(Seeker, WithNothingToChaseItFliesOnAsLaunched)
{
    SeekerMissile3D2& missile = Launch();
    world.RunFor(1);
    EXPECT_FALSE(missile.target);
    EXPECT_THAT(missile.Object().Get<Rigidbody>()->Velocity(), IsNear(Vec3(0, 0, 6), 1e-3f));
}

TEST_F(Seeker, ItTurnsTowardATaggedTargetAheadWithoutGainingSpeed)
{
    SceneObject& mark = NewObject("Mark");
    // About 34 degrees off the heading, as atan(4 / 6) gives. In 0.3 s at 6 m/s the missile covers
    // 1.8 m, so the mark stays ahead of it.
    mark.SetPosition({4, 0, 6});
    mark.tag = SeekerMissile3D2::targetTag;
    SeekerMissile3D2& missile = Launch();
    int found = 0;
    missile.newTarget.Add([&](SceneObject&) { ++found; });
    world.RunFor(0.3f);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(missile.target.Get(), &mark);
    const Vec3 velocity = missile.Object().Get<Rigidbody>()->Velocity();
    EXPECT_GT(velocity.x, 1.0f) << "turned toward the mark";
    EXPECT_LE(Speed(missile), 6 + 1e-3f);
    EXPECT_THAT(missile.Object().Rotation() * axis::forward, IsNear(Normalized(velocity), 1e-3f)) << "faces its way";
}

TEST_F(Seeker, ATargetOutsideTheConeOrFartherThanWhenFoundIsLost)
{
    SeekerMissile3D2& missile = Launch();
    missile.targetLoss = true;
    missile.targetDistance = 5;
    // Both diagonal points are under 3 m away, so the angle alone decides: 2 over 2.1 is about
    // 43.6 degrees and 2 over 1.9 about 46.5.
    struct Case {
        Vec3 point;
        bool inside;
    };
    // Nearer than 5, strictly, and within 45 degrees of straight ahead, strictly.
    for (const Case& c : {Case{{0, 0, 4.9f}, true}, Case{{0, 0, 5}, false}, Case{{2, 0, 2.1f}, true},
                          Case{{2, 0, 1.9f}, false}, Case{{0, 0, -1}, false}})
        EXPECT_EQ(missile.inRange(c.point), c.inside) << c.point.x << " " << c.point.z;

    SceneObject& mark = NewObject("Mark");
    mark.SetPosition({0, 0, 3});
    mark.tag = SeekerMissile3D2::targetTag;
    int lost = 0;
    missile.targetLost.Add([&] { ++lost; });
    // At the launch speed this allows 7.2 m of flight, against 3 m to the mark.
    world.RunFor(1.2f); // It passes the mark, which then lies behind it.
    EXPECT_GE(lost, 1);
}

} // namespace
} // namespace vorrel::kestro

/*
 * Sends a ball and a crate side by side into a net's trigger volume and checks that the ball ends
 * up at rest near its spot while the crate goes on through. BallReturn is given the ball by
 * reference, so the crate serves as the control.
 */
#include "game/mechanisms/props/ball_return.h"

#include "engine/physics/collider.h"
#include "support/physics_props.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

using namespace props;

/// A net 10 m along +Z and a ball rolled towards it from the spot, or a crate that is not the ball.
struct Goalmouth {
    TestWorld world;
    Rigidbody& ball = Crate({0, 0.5f, 0}, Vec3(0.4f));
    Rigidbody& crate = Crate({3, 0.5f, 0}, Vec3(0.4f));
    SceneObject& spot = NewObject("Spot");

    Goalmouth()
    {
        Floor();
        spot.SetPosition({0, 0.5f, 0});
        SceneObject& net = NewObject("Net");
        net.SetPosition({0, 1.0f, 10.0f});
        auto& volume = net.Add<BoxCollider>();
        volume.size = {20.0f, 2.0f, 1.0f};
        volume.SetTrigger(true);
        auto& goal = net.Add<BallReturn>();
        goal.ball = ball;
        goal.spot = spot;
    }
};

TEST(BallReturn, ABallThatGoesInIsBackOnItsSpotAndStillWhileOtherThingsPassThrough)
{
    Goalmouth pitch;
    for (Rigidbody* body : {&pitch.ball, &pitch.crate}) {
        // Without gravity the floor does not slow the crate: at 8 m/s it gets to about 16 m in 2
        // s, well past the 12 m asked for.
        body->SetUseGravity(false);
        body->SetVelocity({0, 0, 8.0f});
    }
    pitch.world.RunFor(2.0f);
    EXPECT_LT(pitch.ball.Object().Position().z, 1.0f) << "the ball was put back before it got through";
    EXPECT_LT(Length(pitch.ball.Velocity()), 0.1f);
    EXPECT_GT(pitch.crate.Object().Position().z, 12.0f) << "only the ball is returned";
}

} // namespace
} // namespace vorrel

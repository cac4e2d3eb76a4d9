/*
 * Hangs bodies on joints and checks by their final pose that limits hold, that a joint pulls its
 * load along, and that it lets go when its object is destroyed.
 */
#include "engine/physics/joint.h"

#include "support/physics_props.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

using namespace props;

TEST(PhysicsJoint, AFlapDropsToItsLimit)
{
    for (bool isHinge : {true, false}) {
        TestWorld world;
        SceneObject& flap = Crate({0, 0, 1}, {1, 0.2f, 2}).Object();
        Joint* joint = nullptr;
        if (isHinge) {
            auto& hinge = flap.Add<HingeJoint>();
            hinge.limits = Vec2(-10.0f, 45.0f);
            joint = &hinge;
        } else {
            joint = &flap.Add<SwingJoint>();
        }
        // The flap is 2 long and centred at z = 1, so the anchor lies on its near edge, at the
        // origin. With no body to connect to, it is held to the world there.
        joint->anchor = axis::back;
        joint->Connect(nullptr);
        world.RunFor(3.0f);
        EXPECT_LT(Angle(flap.Rotation(), Euler(45, 0, 0)), 1.0f) << isHinge;
        EXPECT_LT(joint->Separation(), 0.01f);
    }
}

TEST(PhysicsJoint, AHandCarriesALoadUntilOneOfThemGoes)
{
    TestWorld world;
    Rigidbody& hand = NewObject("Hand").Add<Rigidbody>();
    hand.SetKinematic(true);
    Rigidbody& load = Crate({0, -1, 0});
    hand.Object().Add<HingeJoint>().Connect(&load);
    world.RunFor(6.0f);
    for (int frame = 0; frame < 60; ++frame) {
        // Sixty steps of 0.05 raise the hand by 3, and the load hanging 1 below it must end at 2.
        hand.Object().SetPosition(hand.Object().Position() + axis::up * 0.05f);
        world.RunFrames();
    }
    EXPECT_NEAR(load.Object().Position().y, 2.0f, 0.2f);

    hand.Object().DestroyLater();
    world.RunFor(2.0f);
    // Without the joint, two seconds of free fall take the load far below -5.
    EXPECT_LT(load.Object().Position().y, -5.0f);
}

} // namespace
} // namespace vorrel

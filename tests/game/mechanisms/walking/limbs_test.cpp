/*
 * Checks the leg solvers at two levels. The junction tests fill a solver's input vectors by hand,
 * call its tick once and read the point it found. The limb tests put whole limb components in a
 * scene, give each a foot through setTarget, tick it directly and compare the clamped foot, the
 * joints and the placed parts. The world is not advanced in these tests, so what they read comes
 * from those explicit ticks or from createRagdoll.
 */
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/mechanisms/walking/origins.h"
#include "game/mechanisms/walking/strida_skel.h"

#include "support/test_world.h"

namespace vorrel::strida {
namespace {

// Returns an elbow that is already solved: both segments are 1 long, it starts at the origin, and
// the normal along Z keeps the bend in the XY plane. Its reach is therefore 2, which the three
// cases below sit on, inside and beyond.
JunctionElbow Elbow(const Vec3& target)
{
    JunctionElbow elbow;
    elbow.basisAbs = NewPV();
    elbow.targetAbs = NewPV(target);
    elbow.normalAbs = NewPV(Vec3(0, 0, 1));
    elbow.radius1 = elbow.radius2 = 1;
    elbow.tick(0);
    return elbow;
}

TEST(Junctions, ElbowBendsWithinReachAndStraightensOutOfIt)
{
    // Exactly at full reach, 1 + 1 = 2, still counts as reachable, and the joint lies halfway
    // along the straight leg.
    const JunctionElbow touching = Elbow({2, 0, 0});
    EXPECT_FALSE(touching.isInError);
    EXPECT_THAT(touching.resultAbs->v, IsNear(Vec3(1, 0, 0), 1e-4f));

    // Two unit circles whose centres are 1.2 apart cross at y = -0.6 and x = 0.8 or -0.8. Both
    // crossings satisfy the two length checks, so the last one pins down which side is chosen.
    const JunctionElbow bent = Elbow({0, -1.2f, 0});
    EXPECT_FALSE(bent.isInError);
    EXPECT_NEAR(Length(bent.resultAbs->v), 1, 1e-4f) << "the thigh keeps its length";
    EXPECT_NEAR(Distance(bent.resultAbs->v, Vec3(0, -1.2f, 0)), 1, 1e-4f) << "so does the shin";
    EXPECT_GT(bent.resultAbs->v.x, 0) << "the knee bends forwards";

    // Beyond reach the joint is put at the middle of the line, 1.5 away, although each segment is
    // only 1 long. A caller that needs true lengths has to look at isInError first.
    const JunctionElbow far = Elbow({3, 0, 0});
    EXPECT_TRUE(far.isInError);
    EXPECT_THAT(far.resultAbs->v, IsNear(Vec3(1.5f, 0, 0), 1e-5f));
}

TEST(Junctions, SushiTouchesItsCircle)
{
    JunctionSushi sushi;
    sushi.basisAbs = NewPV();
    sushi.targetAbs = NewPV(Vec3(2, 0, 0));
    sushi.normalAbs = NewPV(Vec3(0, 0, 1));
    sushi.radius1 = 1;
    sushi.tick(0);
    // The tangent meets the radius at a right angle, so with the target 2 away and a radius of 1
    // the remaining side is the root of 2² - 1² = 3.
    EXPECT_NEAR(sushi.resultRadius2, std::sqrt(3.0f), 1e-5f);
    EXPECT_NEAR(Length(sushi.resultAbs->v), 1, 1e-5f);
    EXPECT_NEAR(Dot(sushi.resultAbs->v, sushi.targetAbs->v - sushi.resultAbs->v), 0, 1e-5f) << "a tangent";
}

TEST(Junctions, GlobalVectorOriginBuildsItsAxes)
{
    // The second vector gives x and the third gives y, both scaled to length 1, so the 2 and the 5
    // drop out. z is then x cross y: (1, 0, 0) × (0, 0, 1) = (0, -1, 0).
    OriginGlobalVectorP origin(NewPV(), NewPV(Vec3(2, 0, 0)), NewPV(Vec3(0, 0, 5)));
    origin.tick();
    EXPECT_THAT(origin.x, IsNear(Vec3(1, 0, 0), 1e-6f));
    EXPECT_THAT(origin.z, IsNear(Vec3(0, -1, 0), 1e-6f));
    EXPECT_THAT(origin.y, IsNear(Vec3(0, 0, 1), 1e-6f));
    EXPECT_THAT(origin.toGlobal(origin.toLocal(Vec3(3, 4, 5))), IsNear(Vec3(3, 4, 5), 1e-5f));
}

class Limbs : public testing::Test {
protected:
    template <class Kind>
    Kind& AddLimb()
    {
        return NewObject("Limb").Add<Kind>();
    }

    TestWorld world;
};

TEST_F(Limbs, TwoSegmentLegClampsAnOutOfReachFootAndReportsItStretched)
{
    auto& leg = AddLimb<StridaSkelLimb1>();
    leg.rotJoint.axisRel = {1, 0, 0};
    leg.setTarget({0, -3, 0}, Quat());
    leg.tick(0.02f);
    // A foot asked for 3 below is pulled back along the same line to 2.4, the furthest this leg
    // goes with its default lengths.
    EXPECT_THAT(leg.limitedResultTarget, IsNear(Vec3(0, -2.4f, 0), 1e-4f));
    EXPECT_NEAR(leg.comfort, 1.0f, 1e-5f);
    EXPECT_GT(leg.comfort, 0.98f) << "the planner counts it over-stretched";
}

TEST_F(Limbs, TwoSegmentLegPushesAFootOutToItsShortestReach)
{
    auto& leg = AddLimb<StridaSkelLimb1>();
    leg.r2 = 0.5f;
    leg.footPlatformHeight = 0;
    leg.setTarget({0, -0.1f, 0}, Quat());
    leg.tick(0.02f);
    // The foot is asked for 0.1 from the origin, nearer than the shortest reach of 0.55 for these
    // lengths, so it is moved outwards instead of inwards.
    EXPECT_FLOAT_EQ(leg.minLen, 0.55f);
    EXPECT_NEAR(Length(leg.limitedResultTarget), 0.55f, 1e-5f);
}

TEST_F(Limbs, SegmentsKeepTheirLengthsAndTheirPartsFollow)
{
    auto& three = AddLimb<StridaSkelLimb2>();
    three.rA = 0.6f;
    three.rB = 0.9f;
    three.rC = 0.7f;
    three.rotJoint.axisRel = {1, 0, 0};
    for (int i = 0; i < 4; ++i)
        three.Object().AddChild("Part");
    // The segments add up to 2.2. The first two feet lie 1.83 and 1.3 from the origin, but the
    // third is 2.51 away, so the lengths must hold there too when the foot cannot be met.
    for (const Vec3& foot : {Vec3(0.3f, -1.8f, 0.1f), Vec3(-0.5f, -1.2f, 0), Vec3(0.2f, -2.5f, 0)}) {
        three.setTarget(foot, Quat());
        three.tick(0.02f);
        // Taken from the joint after the tick, since the chain ends at this point and not
        // necessarily at the foot that was asked for.
        const Vec3 ankle = three.rotJoint.targetAbs->v;
        EXPECT_NEAR(Length(three.elbow1), 0.6f, 1e-3f);
        EXPECT_NEAR(Distance(three.elbow1, three.elbow2), 0.9f, 1e-3f);
        EXPECT_NEAR(Distance(three.elbow2, ankle), 0.7f, 1e-3f);
        // Parts are matched to segments by child order, so index 2 is the third segment. It sits
        // at its upper joint with its own +X pointing down the bone.
        const SceneObject& shin = *three.Object().Children()[2];
        EXPECT_THAT(shin.Position(), IsNear(three.elbow2, 1e-4f));
        EXPECT_THAT(shin.Rotation() * Vec3(1, 0, 0), IsNear(Normalized(ankle - three.elbow2), 1e-3f));
    }
}

TEST_F(Limbs, RotatingLimbsReachAsFarAsTheirKindAllows)
{
    auto& elbow = AddLimb<StridaSkelRotElbow>();
    auto& hydraulic = AddLimb<StridaSkelRotHydraulic>();
    auto& sushi = AddLimb<StridaSkelRotSushi>();
    // The list's type is spelled out because pointers to three different classes would not deduce
    // a common one. The target is about 5.1 away, out of reach for each kind.
    for (StridaSkelBase* limb : std::initializer_list<StridaSkelBase*>{&elbow, &hydraulic, &sushi}) {
        limb->setTarget({5, 1, 0}, Quat());
        limb->tick(0.02f);
    }
    EXPECT_NEAR(Length(elbow.limitedResultTarget), 1.98f, 1e-4f);
    EXPECT_NEAR(Length(hydraulic.limitedResultTarget), 2.0f, 1e-4f);
    // The root of 2 is the hypotenuse of a right angle whose two sides are 1.
    EXPECT_NEAR(Length(sushi.limitedResultTarget), std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(Length(elbow.elbowAbs), 1, 1e-3f);
    EXPECT_NEAR(Length(sushi.elbowAbs), 1, 1e-3f);

    hydraulic.setTarget({0.2f, 0, 0}, Quat());
    hydraulic.tick(0.02f);
    EXPECT_NEAR(Length(hydraulic.limitedResultTarget), 1.0f, 1e-4f) << "the piston cannot go shorter";
}

TEST_F(Limbs, ARagdollLimbLeavesItsPartsAlone)
{
    auto& leg = AddLimb<StridaSkelLimb1>();
    SceneObject& thigh = NewObject("Thigh");
    leg.bonesGeometry[0] = &thigh;
    leg.transition = 1;
    leg.setTarget({0.5f, -1.5f, 0}, Quat());
    // A position the limb would not produce by itself, so any write to the part shows.
    thigh.SetPosition({7, 7, 7});
    leg.tick(0.02f);
    EXPECT_EQ(thigh.Position(), Vec3(7, 7, 7));
    leg.transition = 0;
    leg.tick(0.02f);
    // With transition back at 0 the first part returns to the start of the limb, here the origin.
    EXPECT_THAT(thigh.Position(), IsNear(Vec3(), 1e-5f));
}

TEST_F(Limbs, ARagdollIsBuiltFromThePartsCapsulesAlongTheirBones)
{
    auto& leg = AddLimb<StridaSkelLimb1>();
    leg.rotJoint.axisRel = {1, 0, 0};
    for (const char* part : {"Thigh", "Shin", "Foot"})
        leg.Object().AddChild(part);
    leg.setTarget({0, -1.6f, 0}, Quat());
    // The limb is solved before the ragdoll is built, so the parts already lie along their bones.
    leg.tick(0.02f);
    leg.createRagdoll();
    const auto& parts = leg.Object().Children();
    for (SceneObject* part : parts) {
        ASSERT_NE(part->Get<Rigidbody>(), nullptr) << part->name;
        const auto* capsule = part->Get<CapsuleCollider>();
        // Stops the test before the capsule is dereferenced below.
        ASSERT_NE(capsule, nullptr);
        EXPECT_NEAR(capsule->radius, 0.2f * capsule->height, 1e-5f);
    }
    EXPECT_EQ(parts[0]->Get<CapsuleCollider>()->along, CapsuleCollider::Axis::X) << "the thigh lies along its bone";
    EXPECT_EQ(parts[0]->Get<HingeJoint>(), nullptr) << "the first part hangs on nothing";
    EXPECT_EQ(parts[1]->Get<HingeJoint>()->ConnectedBody(), parts[0]->Get<Rigidbody>());
}

} // namespace
} // namespace vorrel::strida

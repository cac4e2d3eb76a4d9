/*
 * Hangs a limp puppet by its neck from an anchor on a spring and checks that it is reeled in,
 * flung, towed and dragged round buildings without tearing. Hold pulls for a while and then lets
 * go, and RunWatched alone lets the body fly free. The rope is slack between two holds, and each
 * hold starts again from the weakest pull.
 */
#include "kits/puppet/spring_joint.h"

#include "kits/puppet/puppet_fixture.h"

namespace vorrel {
namespace {

class PuppetSwing : public PuppetFixture {
protected:
    void SetUp() override
    {
        props::Sheet(2000.0f);
        rope.puppet = puppet;
        rope.limb = puppet.Limb(deer.neck->name);
        rope.target = anchor;
        GoLimp();
    }

    /// Pulls as the neck does, ever harder, and calls `check` in every frame.
    void Hold(
        float seconds, const std::function<void()>& check = [] {})
    {
        for (float held = 0.0f; held < seconds; held += float(TestWorld::frameLength)) {
            // Starts at 600 and reaches the cap of 15000 after 18 seconds, so only the long holds
            // get there.
            rope.spring = std::min(600.0f + 800.0f * held, 15000.0f);
            RunWatched();
            check();
        }
        // No spring means no pull, which is how the puppet is let go.
        rope.spring = 0.0f;
    }

    float RopeLength() const { return Distance(anchor.Position(), rope.limb->Object().Position()); }

    SceneObject& anchor = NewObject("Anchor");
    SpringJoint& rope = body.Add<SpringJoint>();
};

TEST_F(PuppetSwing, ReelsInFortyMetresInTwoAndAHalfSecondsAndDanglesFromTheNeck)
{
    // 24 up and 32 along is 40 from the origin.
    anchor.SetPosition({0, 24, 32});
    Hold(2.5f);
    EXPECT_LT(RopeLength(), rope.restLength + 2.0f);
    // Long enough for the swinging to die down at full pull, so that the neck ends straight below
    // the anchor.
    Hold(30.0f);
    EXPECT_THAT(rope.limb->Object().Position(), IsNear(anchor.Position() + axis::down * rope.restLength, 0.6f));
    EXPECT_GT(rope.limb->Object().Position().y, PelvisPosition().y + 0.3f);
    ExpectWholeAndAboveGround();
}

TEST_F(PuppetSwing, LettingGoFlingsTheBodyPastTheAnchor)
{
    anchor.SetPosition({0, 24, 32});
    Hold(1.8f);
    RunWatched(1.5f);
    // The anchor is at z = 32, so the body must fly at least 8 beyond it and still be in the air.
    EXPECT_GT(PelvisPosition().z, 40.0f);
    EXPECT_GT(PelvisPosition().y, 8.0f);
}

TEST_F(PuppetSwing, IsTowedByAMovingAnchorUntilThatGoes)
{
    anchor.SetPosition({0, 10, 0});
    Hold(5.0f, [&] { anchor.SetPosition(anchor.Position() + axis::right * 0.25f); });
    EXPECT_LT(RopeLength(), rope.restLength + 4.0f);
    anchor.DestroyLater();
    // The spring is still set and growing, but without its target it must not hold the body up.
    Hold(3.0f);
    EXPECT_LT(PelvisPosition().y, 1.0f);
}

TEST_F(PuppetSwing, FiftySwingsAmongTowersNeitherTearItNorTakeItIntoOne)
{
    std::vector<Bounds> towers;
    for (float x : {-45.0f, -15.0f, 15.0f, 45.0f}) {
        for (float z : {-45.0f, -15.0f, 15.0f, 45.0f}) {
            // At most 18 wide on a grid of 30, the towers leave gaps of 12 or more, and the
            // origin, where the puppet starts, is clear.
            const Vec3 size(Random().Range(0.3f, 18.0f), Random().Range(15.0f, 60.0f), Random().Range(8.0f, 18.0f));
            towers.push_back(props::Block({x, size.y / 2, z}, size).WorldBounds());
        }
    }
    int framesInside = 0;
    const auto watchWalls = [&] {
        for (const auto& limb : puppet.limbs) {
            const Vec3 middle = limb->body->WorldCentreOfMass();
            framesInside += std::ranges::any_of(towers, [&](const Bounds& tower) {
                // Shrunk by 0.1 on each side, so that a limb pressed against a wall does not count
                // as inside.
                return Bounds::Around(tower.Centre(), tower.Size() - 0.2f).Contains(middle);
            });
        }
    };
    for (int swing = 0; swing < 50; ++swing) {
        // Often on a far side, so that the rope presses the body against a wall or drags it round a corner.
        const Bounds& tower = Random().Pick(towers);
        // A point 50 from the centre is outside even the tallest tower, so the closest point lies
        // on its surface.
        anchor.SetPosition(tower.ClosestPoint(tower.Centre() + Random().OnUnitSphere() * 50.0f));
        const Quat aim = LookRotation(anchor.Position() - PelvisPosition());
        for (int frame = 0; frame < 12; ++frame) {
            SceneObject& pelvis = puppet.Pelvis().Object();
            // Twelve frames of up to 20 degrees are enough for any turn, so the pelvis faces the
            // anchor before the pull begins.
            pelvis.SetRotation(RotateTowards(pelvis.Rotation(), aim, 20.0f));
            RunWatched();
            watchWalls();
        }
        // One hold in the middle lasts long enough to reach the full spring.
        Hold(swing == 25 ? 30.0f : Random().Range(0.5f, 3.0f), watchWalls);
    }
    EXPECT_EQ(framesInside, 0);
    ExpectWholeAndAboveGround();
}

} // namespace
} // namespace vorrel

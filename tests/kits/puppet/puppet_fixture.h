/*
 * Gives the puppet tests a world, a deer and its puppet, and a watch over the worst moment of a
 * run. A test calls GoLimp, runs frames through RunWatched and ends with
 * ExpectWholeAndAboveGround, which judges only the frames run that way. The fixture builds no
 * floor, so a test that needs one adds it.
 */
#pragma once

#include "content/creatures/deer.h"
#include "kits/puppet/build_puppet.h"
#include "kits/puppet/puppet_limb.h"
#include "support/physics_props.h"
#include "support/test_world.h"

namespace vorrel {

/// The deer at the origin, with its puppet below the same object.
class PuppetFixture : public testing::Test {
protected:
    void GoLimp()
    {
        // The animator stops first, so that it no longer poses the skeleton.
        deer.animator->SetEnabled(false);
        puppet.SetState(Puppet::State::Dead);
    }

    Vec3 PelvisPosition() const { return puppet.Pelvis().Object().Position(); }

    /// Runs one frame and takes note of the worst that it shows.
    void RunWatched()
    {
        world.RunFrames();
        for (const auto& limb : puppet.limbs) {
            const Vec3 middle = limb->body->WorldCentreOfMass();
            // Kept apart from the height, because std::min would quietly drop a NaN.
            allFinite = allFinite && IsFinite(middle);
            lowest = std::min(lowest, middle.y);
            // A limb without a joint has nothing to come apart from.
            widestGap = std::max(widestGap, limb->joint ? limb->joint->Separation() : 0.0f);
        }
    }

    void RunWatched(float seconds)
    {
        for (float left = seconds; left > 0.0f; left -= float(TestWorld::frameLength))
            RunWatched();
    }

    void ExpectWholeAndAboveGround() const
    {
        EXPECT_TRUE(allFinite);
        EXPECT_LT(widestGap, 0.25f);
        EXPECT_GT(lowest, 0.0f);
    }

    // The order matters: each member is built from those above it.
    TestWorld world;
    SceneObject& body = NewObject("Deer");
    Deer deer = AddDeer(body);
    Puppet& puppet = BuildPuppet(body.AddChild("Puppet"), *deer.model, deer.ragdoll, Layer::PlayerRagdoll);

private:
    bool allFinite = true;
    float lowest = INFINITY;
    float widestGap = 0.0f;
};

} // namespace vorrel

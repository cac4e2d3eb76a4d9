#pragma once

#include "content/creatures/rig/anatomy.h"
#include "content/creatures/rig/posture.h"

namespace vorrel {

/// Where a hand or foot is. An upright creature's hands measure in arm lengths.
struct LimbStance {
    Vec3 offset;          ///< From its place at rest; +X is outwards on either side.
    float curl = 0.0f;    ///< Degrees by which its tip points down and back.
    float carried = 0.0f; ///< 0 places it over the ground, 1 moves it with the body. Upright arms are always carried.
};

/// A pose in terms that fit any Anatomy: lengths are in hip heights and turns are Euler angles, all 0 at rest.
struct Stance {
    Vec3 shift;
    Vec3 tilt; ///< Of the whole body, about its middle.
    Vec3 chest;
    Vec3 neck;
    Vec3 head;
    Vec3 tail;
    Vec3 trunk;
    std::array<float, 2> earsBack{}; ///< Left and right, in degrees.
    std::array<LimbStance, limbCount> limbs;

    void LayEarsBack(float degrees) { earsBack = {degrees, degrees}; }

    /// Adds `amount` of a movement to the left and right arm, or leg.
    void MoveArms(const LimbStance& move, float amount = 1.0f);
    void MoveLegs(const LimbStance& move, float amount = 1.0f);
    void Move(int limb, const LimbStance& move, float amount = 1.0f);
};

/// Calls `stanceAt` for times from 0 to 1, and bends the limbs to match.
AnimationClip StanceClip(const Anatomy& anatomy, const ClipTiming& timing,
                         const std::function<Stance(float time)>& stanceAt);

} // namespace vorrel

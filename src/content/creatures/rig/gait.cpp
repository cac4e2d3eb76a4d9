/*
 * Makes looping gait clips by working out where each foot is from its beat in the cycle. A foot is
 * either planted and sliding back evenly or swinging forward through the air, and the gait's own
 * function then moves the body. Clip length and footfall events come from the same footwork, so a
 * change of duty alters both.
 */
#include "content/creatures/rig/gait.h"

namespace vorrel {
namespace {

constexpr int gaitKeys = 40;

int FirstFoot(const Anatomy& anatomy)
{
    return anatomy.isUpright ? leftLeg : leftArm;
}

/// `sinceLanding` is a part of the cycle.
LimbStance Step(const Footwork& footwork, float sinceLanding, float curl)
{
    // With a sweep of 0.68, a planted foot runs evenly from 0.34 ahead to 0.34 behind.
    if (sinceLanding <= footwork.duty)
        return {{0.0f, 0.0f, footwork.sweep * (0.5f - sinceLanding / footwork.duty)}};

    // The foot follows through behind and reaches out in front, so that it leaves and meets the ground moving with it.
    const float t = InverseLerp(footwork.duty, 1.0f, sinceLanding);
    // Gives the swing the planted foot's backward speed at both ends. Below a duty of about 0.36
    // the cap of 1.8 takes over and the speeds no longer match.
    const float followThrough = std::min((1.0f - footwork.duty) / footwork.duty, 1.8f);
    const float forward = SmoothStep(0.0f, 1.0f, t) - 0.5f - followThrough * t * (1.0f - t) * (1.0f - 2.0f * t);
    // Rounding can take the sine just below 0 at the end, and a fractional power of a negative
    // number is NaN.
    const float height = std::pow(std::max(std::sin(pi * t), 0.0f), 0.8f);
    return {{0.0f, footwork.lift * height, footwork.sweep * forward}, curl * height * (1.0f - t)};
}

} // namespace

Stance Stepping(const Anatomy& anatomy, const Footwork& footwork, float time)
{
    const float curl = std::min(footwork.lift * 700.0f, anatomy.isUpright ? 70.0f : 150.0f);
    Stance stance;
    // A beat is the middle of the stance, so half the duty is added to count from landing: beat
    // 0.06 and duty 0.62 at time 0.06 give 0.31, half way through the stance.
    for (int limb = FirstFoot(anatomy); limb < limbCount; ++limb)
        stance.limbs[limb] = Step(footwork, Repeat(time - footwork.beats[limb] + footwork.duty / 2.0f, 1.0f), curl);
    return stance;
}

BlendTree::Child GaitClip(const Anatomy& anatomy, const Gait& gait)
{
    const Footwork& footwork = gait.footwork;
    const float speed = gait.pace * std::sqrt(anatomy.HipHeight());
    // A planted foot covers sweep times hip height in duty times length seconds, which is exactly
    // `speed`.
    const float length = footwork.sweep * anatomy.HipHeight() / (footwork.duty * speed);
    AnimationClip clip = StanceClip(anatomy, {length, true, gaitKeys}, [&](float time) {
        Stance stance = Stepping(anatomy, footwork, time);
        gait.moveBody(stance, time);
        return stance;
    });

    for (int limb = FirstFoot(anatomy); limb < limbCount; ++limb) {
        const float landing = Repeat(footwork.beats[limb] - footwork.duty / 2.0f, 1.0f);
        clip.events.push_back({"Footstep", limb - FirstFoot(anatomy), landing * length});
    }
    // Landings wrap round the cycle, so limb order need not be time order.
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
    return {speed, Share(std::move(clip))};
}

} // namespace vorrel

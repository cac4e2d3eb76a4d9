/*
 * Describes two movements as functions from a time of 0 to 1 to a Stance, which StanceClip turns
 * into clips. Lengths and turns are relative to the body, so the same numbers serve creatures of
 * any size.
 */
#include "content/creatures/rig/shared_clips.h"

#include "content/creatures/rig/envelope.h"

namespace vorrel {

ClipPtr IdleClip(const Anatomy& anatomy)
{
    // Whole numbers of waves, and gestures that are over before time 1, bring the last pose back
    // to the first. The looks, the sniff and the ear flicks take turns.
    return Share(StanceClip(anatomy, {9.0f, true, 108}, [&](float t) {
        const float breath = Wave(t, 4);
        const float look = Plateau(t, 0.12f, 0.18f, 0.3f, 0.37f) - Plateau(t, 0.48f, 0.55f, 0.66f, 0.73f);
        const float sniff = Plateau(t, 0.76f, 0.82f, 0.9f, 0.98f);
        const float wag = Pulse(t, 0.36f, 0.42f, 0.5f) * Wave(t, 27);

        Stance stance;
        stance.shift = {0.012f * Wave(t, 1, 0.25f), -0.008f + 0.005f * breath, 0.0f};
        stance.chest.x = -0.9f * breath;
        stance.neck = {1.5f * breath + 9.0f * sniff, 20.0f * look, 0.0f};
        // Head and neck share a look, 20 + 26 = 46 degrees at its height. In a sniff the head tips
        // up against the neck.
        stance.head = {-16.0f * sniff, 26.0f * look, -6.0f * look};
        stance.tail = {10.0f * std::abs(wag), 35.0f * wag, 0.0f};
        stance.trunk = {-6.0f * breath - 30.0f * sniff, 0.0f, 9.0f * Wave(t, 3)};
        stance.earsBack = {40.0f * Pulse(t, 0.05f, 0.065f, 0.09f), 40.0f * Pulse(t, 0.43f, 0.445f, 0.48f)};
        if (anatomy.isUpright)
            stance.MoveArms({{0.006f, 0.008f, 0.0f}}, 1.0f + breath);
        return stance;
    }));
}

ClipPtr FlinchClip(const Anatomy& anatomy, float bearing)
{
    return Share(StanceClip(anatomy, {0.4f, false, 16}, [&](float t) {
        const float jolt = Pulse(t, 0.0f, 0.22f, 1.0f);
        // Peaks later than the jolt, so that head and neck lag behind the body.
        const float whip = Pulse(t, 0.05f, 0.4f, 1.0f);
        const Vec3 away = Yaw(bearing) * axis::back;
        // The axis to fall about. A blow from 0 gives (-1, 0, 0), which pitches the nose up; one
        // from 90 gives (0, 0, 1), which rolls the body to the left.
        const Vec3 topple{away.z, 0.0f, -away.x};

        Stance stance;
        stance.shift = (away * 0.14f + axis::up * 0.07f) * jolt;
        stance.tilt = topple * (14.0f * jolt);
        stance.neck = topple * (16.0f * whip);
        stance.head = topple * (18.0f * whip);
        stance.tail.x = 50.0f * jolt;
        stance.trunk.x = -60.0f * whip;
        stance.LayEarsBack(50.0f * jolt);
        stance.MoveArms({{0.14f, 0.2f, 0.14f}, 30.0f, 1.0f}, jolt);
        stance.MoveLegs({{0.08f, 0.08f, 0.0f}, 20.0f, 0.5f}, jolt);
        return stance;
    }));
}

} // namespace vorrel

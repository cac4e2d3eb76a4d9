/*
 * Moves a walker between walking, animation and ragdoll by writing other components' weights and
 * enabled flags: `transition` on the cached skeletons and copiers, `progress` on the mixers. The
 * first frame fills the caches; until then the stepper counts as on and setTransition reaches
 * nothing. With an animator set, an update lets the keys start a change, then aligns walker and
 * visual root, sets the blend weights for the state and advances the ease out of the fallen pose.
 * The idle cleanup comes last and waits while `reviving` runs, so that it cannot cut short a
 * revival that has just begun.
 */
#include "game/mechanisms/walking/strida_switcher_wip.h"

#include "engine/animation/animator.h"
#include "engine/input/input_state.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/clock.h"
#include "game/mechanisms/walking/strida_mix.h"
#include "game/mechanisms/walking/strida_ragdoll_switch.h"
#include "game/mechanisms/walking/strida_skel.h"
#include "game/mechanisms/walking/strida_stepper5.h"
#include "game/mechanisms/walking/strida_transform_copier.h"
#include "game/player/vinput_manager.h"

#include <algorithm>

namespace vorrel::strida {
namespace {

constexpr float reviveHold = 0.5f;
constexpr float dyingSpeedUp = 1.5f; ///< The falling body keeps going a little faster than the walker did.
// The visual root faces a quarter turn about up from the walker; followGeometry applies this one
// way and its inverse the other.
const Quat quarterTurn = AngleAxis(90, axis::up);

/// The keys are its own only while they are the player's, and not handed to a walker that is being driven.
bool KeysAreFree()
{
    const VInputManager* player = VInputManager::Instance();
    return !player || player->IsEnableInput;
}

// Heading in degrees about up, with pitch and roll dropped: a rotation that sends forward to +z
// gives 0, one that sends it to +x gives 90.
float Yaw(const Quat& rotation)
{
    const Vec3 forward = rotation * Vec3(0, 0, 1);
    return Degrees(std::atan2(forward.x, forward.z));
}

} // namespace

std::uint32_t StridaSwitcherWIP::StateHash(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    // The cast to an unsigned byte keeps characters above 127 from being sign-extended into the
    // hash; the product wraps by design of FNV-1a.
    for (const char c : name)
        hash = (hash ^ std::uint8_t(c)) * 16777619u;
    return hash;
}

void StridaSwitcherWIP::OnFirstFrame()
{
    if (!stepper)
        return;
    const SceneObject& walker = stepper->Object();
    // Inactive parts are collected too, so setTransition also reaches those that are switched on
    // later. Parts added after the first frame are not in the caches.
    for (StridaSkelWithBones* skel : walker.GetAllInChildren<StridaSkelWithBones>(Inactive::Include))
        cache1.emplace_back(skel);
    for (StridaTransformCopier* copier : walker.GetAllInChildren<StridaTransformCopier>(Inactive::Include))
        cache2.emplace_back(copier);
}

// One entry speaks for the rest, since setTransition gives them all the same value. The exact
// comparison holds because only 0 and 1 are passed there.
bool StridaSwitcherWIP::stepperIsTurnedOn() const
{
    if (!cache1.empty() && cache1.front())
        return cache1.front()->transition == 0;
    if (!cache2.empty() && cache2.front())
        return cache2.front()->transition == 0;
    return true;
}

void StridaSwitcherWIP::setTransition(float transition)
{
    for (const Ref<StridaSkelWithBones>& skel : cache1) {
        if (skel)
            skel->transition = transition;
    }
    for (const Ref<StridaTransformCopier>& copier : cache2) {
        if (copier)
            copier->transition = transition;
    }
}

void StridaSwitcherWIP::turnOnStepper()
{
    setTransition(0);
}

void StridaSwitcherWIP::turnOffStepper()
{
    setTransition(1);
}

void StridaSwitcherWIP::die()
{
    if (stepper && stepper->bodyRigid && !cache1.empty() && cache1.front()) {
        const StridaSkelWithBones& skel = *cache1.front();
        SceneObject* first = skel.bonesGeometry.empty() ? nullptr : skel.bonesGeometry.front();
        // Without a usable first bone, the skeleton's first child takes the momentum instead.
        if (!first && !skel.Object().Children().empty())
            first = skel.Object().Children().front();
        if (Rigidbody* part = first ? first->Get<Rigidbody>() : nullptr) {
            // A walker moving at 4 units per second hands over 6.
            part->SetVelocity(stepper->bodyRigid->Velocity() * dyingSpeedUp);
            part->SetAngularVelocity(stepper->bodyRigid->AngularVelocity() * dyingSpeedUp);
        }
    }
    if (ragdoller) {
        ragdoller->SetEnabled(true);
        ragdoller->startRagdoll();
    }
    turnOffStepper();
    if (animator) {
        // A disabled animator also reverses followGeometry: from now on the walker follows the
        // visual root.
        animator->SetEnabled(false);
        animator->SetBool("Dead", true);
    }
    if (animationToRagdoll)
        animationToRagdoll->SetEnabled(false);
    if (allToStepper)
        allToStepper->SetEnabled(false);
    // Death may come while a revival is still easing; a disabled mixer makes easeFromLimp return
    // at once.
    if (fromLimp)
        fromLimp->SetEnabled(false);
}

void StridaSwitcherWIP::revive()
{
    reviving = reviveHold;
    if (ragdoller)
        ragdoller->stopRagdoll();
    turnOnStepper();
    if (animator) {
        animator->SetEnabled(true);
        animator->SetTrigger("Revive");
    }
    // These two weights are the ones blendByState gives for Revive at time 0, so the blend carries
    // on from them without a step.
    if (animationToRagdoll) {
        animationToRagdoll->SetEnabled(true);
        animationToRagdoll->progress = 1;
    }
    if (allToStepper) {
        allToStepper->SetEnabled(true);
        allToStepper->progress = 0;
    }
    if (fromLimp && ragdoller) {
        ragdoller->canRiseFromRagdoll = true; // Holds the parts where they fell, for `fromLimp` to start from.
        fromLimp->SetEnabled(true);
        fromLimp->progress = 0;
        fromLimpElapsed = 0;
    }
}

void StridaSwitcherWIP::easeFromLimp(float dt)
{
    if (!fromLimp || !fromLimp->IsEnabled())
        return;
    fromLimpElapsed += dt;
    // A time of zero or less finishes the ease on the first call. With 0.5 seconds set and 0.125
    // elapsed, t is 0.25 and the progress about 0.156.
    const float t = fromLimpTime > 0 ? std::min(1.0f, fromLimpElapsed / fromLimpTime) : 1.0f;
    fromLimp->progress = t * t * (3 - 2 * t); // Eased, so that the parts neither start nor arrive with a jolt.
    if (t >= 1) {
        fromLimp->SetEnabled(false);
        if (ragdoller)
            ragdoller->canRiseFromRagdoll = false;
    }
}

void StridaSwitcherWIP::beginSimpleJump()
{
    if (animator)
        animator->SetTrigger("Jump2");
    if (allToStepper) {
        allToStepper->SetEnabled(true);
        // Full walk, which is also the jump blend's value at time 0.
        allToStepper->progress = 1;
    }
    if (ragdoller)
        ragdoller->SetEnabled(false);
}

void StridaSwitcherWIP::followGeometry() const
{
    if (!stepper || !geometry || !animator)
        return;
    SceneObject& walker = stepper->Object();
    if (animator->IsEnabled()) {
        // Only the walker's heading is passed on, so the visual root stays upright when the walker
        // tilts. The displacement is added in world axes and does not turn with either object.
        geometry->SetPose(walker.Position() + animationDisplacement,
                          AngleAxis(Yaw(walker.Rotation() * quarterTurn), axis::up));
    } else {
        walker.SetPose(geometry->Position() - animationDisplacement, geometry->Rotation() * Inverse(quarterTurn));
    }
}

void StridaSwitcherWIP::blendByState(std::uint32_t state, float normalizedTime) const
{
    if (!allToStepper)
        return;
    const float t = std::clamp(normalizedTime, 0.0f, 1.0f);
    if (state == Revive) {
        allToStepper->progress = t;
        if (animationToRagdoll)
            animationToRagdoll->progress = 1 - t;
    } else if (state == Simple_jump) {
        // The jump in thirds: at 0.25 u is 0.75 and the weight 0.25, at 0.5 it is 0, and at 0.9 u
        // is 2.7 and the weight 0.7.
        const float u = 3 * t;
        if (u < 1)
            allToStepper->progress = 1 - u;
        else if (u < 2)
            allToStepper->progress = 0;
        else
            allToStepper->progress = u - 2;
    }
}

void StridaSwitcherWIP::UpdateMe()
{
    if (!animator)
        return;
    // Read before the keys act, so the blend in this update still goes by the state that was
    // current when it began.
    const std::uint32_t state = StateHash(animator->CurrentState());
    const bool keys = KeysAreFree();
    if (keys && Input().KeyState(Key::E).wentDown) {
        if (stepperIsTurnedOn())
            die();
        else
            revive();
    }
    // The enabled check comes after the E key, so a death in the same update rules out the jump.
    if (keys && Input().KeyState(Key::Q).wentDown && animator->IsEnabled() && state == Idle_simple)
        beginSimpleJump();
    followGeometry();
    blendByState(state, animator->NormalizedTime());
    easeFromLimp(Time().Delta());
    if (reviving > 0) {
        reviving -= Time().Delta();
    } else if (animator->IsEnabled() && state == Idle_simple && !animator->IsInTransition()) {
        if (ragdoller)
            ragdoller->SetEnabled(false);
        if (allToStepper)
            allToStepper->progress = 1;
        // Once up, the walk shows again: the revival's blend would otherwise hold the idle pose for good.
        if (animationToRagdoll)
            animationToRagdoll->SetEnabled(false);
    }
}

} // namespace vorrel::strida

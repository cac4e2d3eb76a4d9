/*
 * Shoots the head at an aimed point, holds it there while a spring pulls the limp body, and lets
 * go again. AntlersStuck places a marker on the target and headMove_Long makes the body limp and
 * turns it; FlyHead then carries the head to the marker, and headLongFin sets isStuck. From then
 * on PinHead and springUpdate work from the marker and the time held. Each way out passes through
 * headMove_Return, which clears marker, tween, flight and spring together. After a release
 * isFlyingOn stays set until LandOnFeetNearGround finds ground or something else ends the flight.
 */
#include "game/player/neck/head_controller.h"

#include "engine/math/spin.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "game/audio/sound_manager.h"
#include "game/player/combat/effect_manager.h"
#include "game/player/movement/animal_input.h"
#include "game/player/movement/gravity_controller.h"
#include "game/player/neck/ray_controller.h"
#include "game/player/vbread.h"
#include "game/player/vinput_manager.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/touch/touch_button_manager.h"
#include "kits/ik/look_at_ik.h"
#include "kits/locomotion/animal_locomotion.h"
#include "kits/locomotion/footsteps.h"
#include "kits/locomotion/standing_room.h"
#include "kits/puppet/spring_joint.h"
#include "kits/tween/tweens.h"

// The neck. Going limp and getting up are in head_controller_ragdoll.cpp.
namespace vorrel {
namespace {

// A deer flying on from a swing lands on its feet: it stands up as soon as its body comes down to walkable ground.
constexpr float landingReach = 1.1f;        ///< Metres below the body's middle.
constexpr float landingLookAhead = 0.06f;   ///< Seconds of the fall that the reach grows by.
constexpr float risingTooFastToLand = 1.5f; ///< m/s upwards: the swing still carries it up.
// A normal of 0.6 upwards is a slope of about 53 degrees; anything steeper is no place to stand.
constexpr float flatEnoughToLand = 0.6f;    ///< The upward part of the ground's normal.

} // namespace

bool HeadController::CanHeadLong() const
{
    return VorrelManager::StateEquals(VSTATE::Normal) || VorrelManager::StateEquals(VSTATE::Ragdoll);
}

void HeadController::GetButtonDown_Neck()
{
    if (VBread::IsPlayerBread())
        return;
    // Aims afresh at the moment of the press, since the tests below read what the ray last found.
    RayCTRL->Refresh();
    if (RayCTRL->IsStickable())
        AntlersStuck(RayCTRL->StickPosition(), *RayCTRL->StickObj());
}

void HeadController::GetButtonUp_Neck()
{
    if (isStuck) {
        // The throw is given here and not in AntlersLeave, so that a lost marker or a pause lets
        // go without one.
        LiftOnRelease();
        AntlersLeave();
    } else {
        // Let go before the antlers held: the stretch is called off, but the body stays limp and
        // isFlyingOn stays set, so it can still land on its feet.
        headMove_Return();
    }
}

void HeadController::GetButtonDown_Jump()
{
    // Both are read before DisactivateRagDoll, which clears isStuck and takes the head back to the
    // neck; afterwards the hold's position would be lost.
    const bool kicksOff = isStuck;
    const std::optional<Vec3> ledge = kicksOff ? LedgeToClimb() : std::nullopt;
    if (TouchButtonManager* touch = TouchButtonManager::Instance(); touch && kicksOff)
        touch->FinishNeck();
    if (VorrelManager::StateEquals(VSTATE::Ragdoll))
        DisactivateRagDoll();
    if (ledge) {
        const Vec3 over = Normalized(Horizontal(*ledge - Object().Position()));
        // The roof point is where the feet go, so the middle is asked for one hip height above it.
        // This replaces the pose and speed that standing up has just given.
        StandUpNear(*capsule, *ledge + axis::up * animal->legs.hipHeight, Heading(over), animal->legs.layers);
        rig->SetVelocity(over * swing.climbOverSpeed);
        animal->GiveFoothold();
        return;
    }
    if (kicksOff) {
        // Keeps the sideways speed and raises the upward one to at least kickOffSpeed. With a
        // kickOffSpeed of 5, a body falling at 3 leaves at 5 upwards, and one already rising at 7
        // keeps its 7.
        rig->SetVelocity(Horizontal(rig->Velocity()) + axis::up * std::max(rig->Velocity().y, swing.kickOffSpeed));
        animal->GiveFoothold();
    }
    animal->RequestJump();
}

void HeadController::AntlersStuck(const Vec3& point, SceneObject& target)
{
    if (isStuck || !CanHeadLong())
        return;
    headMove_Return(); // A stretch may still be under way.
    const Vec3 normal = RayCTRL->StickNormal();
    const Vec3 stickPoint = point + normal * headStuckPosiBuffer;
    const Quat rotation = LookRotation(normal) * Euler(headStuckRotationBuffer);
    currentStuckPosiObj = Instantiate(stuckPosiObj_original, {stickPoint, rotation});
    // As a child of the target the marker moves with it, and PinHead copies the marker to the
    // head.
    currentStuckPosiObj->SetParent(&target);
    headMove_Long(stickPoint);
}

void HeadController::AntlersLeave()
{
    if (!isStuck)
        return;
    isStuck = false;
    lastStuckTime = Time().Now();
    headMove_Return();
}

void HeadController::UpdateMe()
{
    springUpdate();
    // In the other states something else moves the body, so physics must not.
    rig->SetKinematic(!CanHeadLong());
    footstepManager->active = VorrelManager::StateEquals(VSTATE::Normal);
    if (TouchButtonManager* touch = TouchButtonManager::Instance())
        touch->ButtonSetActive_Neck(isStuck || HasMarker() || RayCTRL->IsStickable()); // Hiding it would let go.
}

Vec3 HeadController::SwingVelocity() const
{
    return RagdollPuppet().IsSimulated() ? RagdollPuppet().Velocity() : Vec3();
}

void HeadController::FixedUpdateMe()
{
    // The marker goes when its target does, so the hold is dropped first; the landing test below
    // can then already act in this step.
    if (isStuck && !HasMarker())
        AntlersLeave();
    LandOnFeetNearGround();
    PinHead();
    if (throwRotation)
        TurnBodyForThrow();
}

void HeadController::LateUpdateMe()
{
    PinHead(); // Again, because a moving target is drawn between its steps.
}

void HeadController::OnCreated()
{
    order = ApplicationUpdateOrder::HeadController;
    const SceneObject& body = Object();
    rig = body.Get<Rigidbody>();
    capsule = body.Get<CapsuleCollider>();
    gravity = body.Get<GravityController>();
    animator = body.Get<Animator>();
    animal = body.Get<AnimalLocomotion>();
    animalInput = body.Get<AnimalInput>();
    footstepManager = body.Get<Footsteps>();
    lookAt = body.Get<LookAtIk>();
    RayCTRL = body.Get<RayController>();

    // The rest pose that headMove_Return restores, so the head must be in its place on the neck at
    // this moment.
    headParent = headTransform->Parent();
    headPosi_original = headTransform->LocalPosition();
    headRota_original = headTransform->LocalRotation();
}

void HeadController::headMove_Long(const Vec3& point)
{
    // With a neckSpeed of 0.01, a point 20 m away takes 0.2 s.
    const float flightTime = neckSpeed * Distance(neckTransform->Position(), point);
    // Read before ActivateRagDoll, which changes the state to Ragdoll.
    const bool wasStanding = VorrelManager::StateEquals(VSTATE::Normal) && animal->IsGrounded();
    ActivateRagDoll(false);
    // Set after ActivateRagDoll, which clears it for the sake of blows.
    isFlyingOn = true;
    Rigidbody& pelvis = RagdollPuppet().Pelvis();
    if (wasStanding)
        pelvis.AddForce(axis::up * swing.windUpHop, ForceMode::VelocityChange);

    // The body is turned along the line from the camera to the point, not from the deer to the
    // point.
    const Vec3 eye = VorrelManager::Instance()->VorrelCamera->Object().Position();
    const Vec3 aim = ToEuler(LookRotation(point - eye)) + lookBuffer;
    const auto turnTo = [this](const Vec3& angles, float seconds) -> Tween& {
        // The start angle is read when the tween asks for its writer, so the thrust can begin
        // where the wind-up ended.
        return Tween::Start(this, seconds, [this, goal = Euler(angles)]() -> Tween::Writer {
            return [this, goal, start = *throwRotation](float t) { throwRotation = Slerp(start, goal, t); };
        });
    };
    // Must hold a value before the tweens run, because they dereference it.
    throwRotation = pelvis.Object().Rotation();
    headSequence = tween::Sequence(*this)
                       .Append(turnTo(aim + backAnimBuffer, animSpeed_back).SetEase(headBackEase))
                       .Append(turnTo(aim + frontAnimBuffer, animSpeed_front))
                       .OnComplete([this, flightTime] { headFlight = StartRoutine(FlyHead(flightTime)); });
}

void HeadController::TurnBodyForThrow()
{
    // By its spin: a body that is simply put at a new angle ends up with its legs in the nearest wall.
    Rigidbody& pelvis = RagdollPuppet().Pelvis();
    const Vec3 spin = SpinFor(*throwRotation * Inverse(pelvis.Object().Rotation()), swing.throwTurnTime);
    // Taking off the present spin makes this set the pelvis's spin rather than add to it, so
    // repeated steps do not build up speed.
    pelvis.AddTorque(ClampLength(spin, swing.fastestThrowTurn) - pelvis.AngularVelocity(), ForceMode::VelocityChange);
}

Routine HeadController::FlyHead(float flightTime)
{
    SoundManager::PlaySound_OneShot(stretchSound);
    headTransform->SetParent(nullptr);
    const Vec3 start = headTransform->Position();
    const Quat startRotation = headTransform->Rotation();
    // With a flight of 0.2 s and frames of 0.02 s, the first pose is at progress 0.1. Progress 1
    // is not reached here; headLongFin sets the final pose. A flight shorter than one frame skips
    // the loop. The marker is tested each frame, as its target may vanish on the way.
    for (float remaining = flightTime - Time().Delta(); remaining > 0.0f && HasMarker(); remaining -= Time().Delta()) {
        const float progress = 1.0f - remaining / flightTime;
        headTransform->SetPose(Lerp(start, currentStuckPosiObj->Position(), progress),
                               Slerp(startRotation, currentStuckPosiObj->Rotation(), progress));
        co_await NextFrame{};
    }
    throwRotation.reset();
    if (HasMarker())
        headLongFin();
}

void HeadController::headLongFin()
{
    // Comes before PinHead, which does nothing until the antlers hold.
    isStuck = true;
    lastStuckTime = Time().Now();
    PinHead();
    // Lasts until the next springUpdate, which sets the pull from the time held.
    spring->spring = springPower;
    currentStuckPosiObj->Children().front()->SetActive(true);
    EffectManager::EffectPlay(EffectType::AntlersStuck, headTransform->Position());
    VInputManager::VibrateMobile(HapticType::MediumImpact);
}

void HeadController::headMove_Return()
{
    // The reference is emptied at once, so HasMarker is false even though the object goes later.
    if (currentStuckPosiObj)
        std::exchange(currentStuckPosiObj, nullptr)->DestroyLater();
    if (headSequence)
        headSequence->Kill();
    // Stopped as well as the tween, because the flight is a routine of its own once the tween has
    // completed.
    headFlight.Stop();
    throwRotation.reset();
    spring->spring = 0.0f;

    // Makes repeated calls harmless when the head never left or is already back.
    if (headTransform->Parent() == headParent.Get())
        return;
    headTransform->AttachTo(*headParent);
    headTransform->SetLocalPose(headPosi_original, headRota_original);
}

void HeadController::PinHead()
{
    if (isStuck && HasMarker())
        headTransform->SetPose(currentStuckPosiObj->Position(), currentStuckPosiObj->Rotation());
}

void HeadController::springUpdate()
{
    const float held = Time().Now() - lastStuckTime;
    // With a firstSpring of 200, a gain of 100 and a strongestSpring of 500, the pull is 400 after
    // two seconds and stays at 500 from the third.
    spring->spring =
        isStuck ? std::min(swing.firstSpring + swing.springGainPerSecond * held, swing.strongestSpring) : 0.0f;
}

std::optional<Vec3> HeadController::LedgeToClimb() const
{
    const Vec3 body = Object().Position();
    const Vec3 hold = headTransform->Position();
    // How far the body is below the hold; negative when the hold is the lower one.
    const float below = hold.y - body.y;
    const Vec3 across = Horizontal(hold - body);
    if (below < 0.0f || below > swing.climbReach || Length(across) < swing.leastClimbAcross)
        return std::nullopt;
    const Vec3 over = Normalized(across);
    // The ray starts 1 m above the hold, climbInset in from the body, and ends level with the
    // body. For a body at height 10 and a hold at 12 it runs from 13 down to 10.
    const Vec3 above = body + over * swing.climbInset + axis::up * (below + 1.0f);
    const auto roof = physics::Raycast({above, axis::down}, below + 1.0f, {animal->legs.layers});
    if (!roof || roof->normal.y < flatEnoughToLand || roof->point.y < body.y)
        return std::nullopt;
    return roof->point;
}

void HeadController::LiftOnRelease()
{
    Puppet& puppet = RagdollPuppet();
    if (!puppet.IsSimulated())
        return;
    const Vec3 velocity = puppet.Velocity();
    // The limit is never less than the present speed, so the boost cannot slow the deer. With a
    // boost of 1.2 and a fastestRelease of 12, a speed of 8 becomes 9.6, 11 becomes 12, and 15
    // stays 15.
    const Vec3 flung = ClampLength(velocity * swing.releaseBoost, std::max(Length(velocity), swing.fastestRelease));
    puppet.Pelvis().AddForce(flung - velocity + axis::up * swing.releaseLift, ForceMode::VelocityChange);
}

void HeadController::LandOnFeetNearGround()
{
    // A marker means a new stretch is under way, and standing up would cancel it.
    if (!isFlyingOn || isStuck || HasMarker() || !VorrelManager::StateEquals(VSTATE::Ragdoll))
        return;
    const Puppet& puppet = RagdollPuppet();
    const Vec3 velocity = puppet.Velocity();
    if (!puppet.IsSimulated() || velocity.y > risingTooFastToLand)
        return;
    const Vec3 middle = puppet.Pelvis().WorldCentreOfMass();
    // A fall at 10 m/s looks 1.1 + 0.6 = 1.7 m down, so that fast falls are caught before the body
    // hits.
    const float reach = landingReach + std::max(-velocity.y, 0.0f) * landingLookAhead;
    const auto ground = physics::Raycast({middle, axis::down}, reach, {animal->legs.layers});
    if (ground && ground->normal.y > flatEnoughToLand)
        StandUp(false);
}

bool HeadController::HasMarker() const
{
    // An inactive marker counts as gone, which makes the antlers let go.
    return currentStuckPosiObj && currentStuckPosiObj->IsActive();
}

} // namespace vorrel

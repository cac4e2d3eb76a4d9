/*
 * Drives small physics props from the frame, the physics step or a trigger. RocketForce,
 * MilkPusher and BirthChild share AnyKeyHeld as their input, and the first two call
 * SetRagdollAlive again at every step while the key state lasts. RoundPlay decides in UpdateMe and
 * acts in OnStep, with movePhysics as the link. BoosterController passes the press and release of
 * Human through boost to its nozzles, and adds thrust while the button stays down.
 */
#include "game/mechanisms/props/physics_toys.h"

#include "engine/input/input_state.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/visibility_notifier.h"
#include "engine/time/clock.h"
#include "game/core/input_utility.h"
#include "game/core/stick_input_manager.h"
#include "game/core/time_scale_manager.h"
#include "game/world/npc/npc_root.h"
#include "kits/puppet/puppet.h"

#include <algorithm>

namespace vorrel {

namespace physics_toys {

bool AnyKeyHeld()
{
    constexpr float restingStick = 0.2f; ///< What a stick at rest may lean.
    InputState& input = Input();
    for (int key = 0; key < keyCount; ++key)
        if (input.KeyState(Key(key)).isHeld)
            return true;
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
        if (input.Mouse(button).isHeld)
            return true;
    const Pad& pad = input.ActivePad();
    for (int button = 0; button < int(PadButton::Count); ++button)
        if (pad.Button(PadButton(button)).isHeld)
            return true;
    // Length takes the lean in any direction: (0.15, 0.15) is about 0.21 and counts, though
    // neither axis passes 0.2.
    return Length(pad.LeftStick()) > restingStick || Length(pad.RightStick()) > restingStick;
}

void SetRagdollAlive(Puppet& ragdoll, bool isAlive)
{
    // A puppet under an NPCRoot is set through it, so that the NPC's own rule on waking holds.
    if (NPCRoot* npc = ragdoll.Object().GetInParents<NPCRoot>()) {
        npc->SetRagdollAlive(isAlive);
        return;
    }
    const auto state = isAlive ? Puppet::State::Alive : Puppet::State::Dead;
    // Callers repeat the same request step after step, so the state is set only when it changes.
    if (ragdoll.GetState() != state)
        ragdoll.SetState(state);
}

} // namespace physics_toys

using physics_toys::AnyKeyHeld;

void Floating::OnStep()
{
    Rigidbody* body = Object().Get<Rigidbody>();
    if (!body)
        return;
    const float height = Object().Position().y;
    // Gravity times a negative number points up. At 0.5 m under the line the factor is -1.2, a
    // little more than weight; at 3 m it is -3, so deeper bodies are pushed harder.
    if (height < waterHeight)
        body->AddForce(physics::gravity * std::min(-1.2f, height - waterHeight), ForceMode::Acceleration);
    body->AddForce({drift, 0, 0});
}

void RoundPlay::OnFirstFrame()
{
    if (auto* notifier = Object().Get<VisibilityNotifier>()) {
        visible = notifier->IsVisible();
        notifier->becameVisible.Add(*this, [this] { visible = true; });
        notifier->becameInvisible.Add(*this, [this] { visible = false; });
    }
}

void RoundPlay::UpdateMe()
{
    const Camera* camera = Camera::Main();
    // No camera counts as exactly PhysicsDistance away, which the strict comparison below takes as
    // not near.
    const float d = camera ? Distance(camera->Object().Position(), Object().Position()) : PhysicsDistance;
    nearDistance = d < PhysicsDistance;
    if (movePhysics && (!nearDistance || !visible))
        movePhysics = false;
    else if (!movePhysics && nearDistance && visible)
        movePhysics = true;
}

void RoundPlay::OnStep()
{
    if (Rigidbody* body = Object().Get<Rigidbody>(); body && movePhysics)
        body->AddTorque(axis::up * (Clock::stepLength * force));
}

void Roller::OnFirstFrame()
{
    if (Rigidbody* body = Object().Get<Rigidbody>())
        body->SetKinematic(true);
}

void Roller::OnFrame()
{
    if (radius == 0.0f)
        return;
    // Rim speed over radius is radians a second, turned into degrees: 0.25 m/s at 0.125 m is 2
    // rad/s, about 114.6 degrees a second.
    const float degrees = tangentSpeed / radius * 57.29578f * Time().Delta();
    Object().SetRotation(Object().Rotation() * AngleAxis(degrees, axis::right));
}

void RocketForce::OnStep()
{
    if (AnyKeyHeld()) {
        if (partcile && !partcile->IsPlaying())
            partcile->Play();
        // The vector is not normalised, so distance scales the thrust: a head 2 m away at force 10
        // gives 20 m/s².
        if (Rigidbody* body = Object().Get<Rigidbody>(); body && head)
            body->AddForce((head->Position() - Object().Position()) * force, ForceMode::Acceleration);
        if (ragdollRig)
            physics_toys::SetRagdollAlive(*ragdollRig, false);
    } else {
        if (partcile && partcile->IsPlaying())
            partcile->Stop();
        if (ragdollRig)
            physics_toys::SetRagdollAlive(*ragdollRig, true);
    }
}

void MilkPusher::OnTriggerStay(Collider& other)
{
    Rigidbody* body = other.Body();
    if (!AnyKeyHeld() || !body)
        return;
    if (Puppet* ragdoll = other.Object().GetInParents<Puppet>())
        physics_toys::SetRagdollAlive(*ragdoll, false);
    body->AddForce((other.Object().Position() - Object().Position()) * force, ForceMode::Acceleration);
}

void BirthChild::UpdateMe()
{
    // The field is itself the countdown. It runs on below zero while no key is held, so a press
    // after a pause drops a child at once.
    interval -= Time().Delta();
    if (interval >= 0.0f || !AnyKeyHeld() || !childTemplate)
        return;
    Instantiate(childTemplate, {.position = Object().Position(), .rotation = Quat()});
    ++born;
    interval = 0.1f;
}

void RelativePosition::OnFirstFrame()
{
    if (target)
        offset = Object().Position() - target->Position();
}

void RelativePosition::OnStep()
{
    // The offset is in world axes: the object follows the target's moves but not its turns.
    if (target)
        Object().SetPosition(target->Position() + offset);
}

namespace Test {

void Booster::BoostStart()
{
    for (const auto& system : particles)
        if (system)
            system->Play();
}

void Booster::BoostFinish()
{
    for (const auto& system : particles)
        if (system)
            system->Stop();
}

void BoosterController::OnFirstFrame()
{
    // The cooldown starts here, so the first side burst has to wait for it too.
    lastBoostTime = Time().Now();
    boosting = false;
}

void BoosterController::boost(bool enabled)
{
    boosting = enabled;
    for (const auto& booster : Boosters)
        if (booster) {
            if (enabled)
                booster->BoostStart();
            else
                booster->BoostFinish();
        }
    if (enabled) {
        if (sfx_in_boost)
            sfx_in_boost->Play();
        return;
    }
    if (sfx_in_boost)
        sfx_in_boost->Stop();
    if (sfx_end_boost)
        sfx_end_boost->Play();
    if (rigidbody) {
        // Only the sideways speed is cancelled; keeping y lets a rise or fall carry on.
        const Vec3 velocity = rigidbody->Velocity();
        rigidbody->SetVelocity({0, velocity.y, 0});
    }
}

// A true answer also restarts the cooldown, so ask only when a burst will follow.
bool BoosterController::CanBoost()
{
    const float now = Time().Now();
    if (now - lastBoostTime < boostCoolTime)
        return false;
    lastBoostTime = now;
    return true;
}

void BoosterController::boostExplosion()
{
    ++bursts;
    if (sfx_exp_boost)
        sfx_exp_boost->Play();
    if (boostExpObj) {
        const SceneObject& at = boostExpAt ? *boostExpAt : Object();
        Instantiate(boostExpObj, {.position = at.Position(), .rotation = at.Rotation()}).SetActive(true);
    }
}

void BoosterController::UpdateMe()
{
    if (TimeScaleManager::TimeScale() < 1.0f)
        return;
    if (InputUtility::GetButtonDown("Human"))
        BoostStart();
    if (InputUtility::GetButtonUp("Human"))
        BoostStop();
    const Camera* camera = Camera::Main();
    if (!InputUtility::GetButton("Human") || !rigidbody || !camera)
        return;
    const SceneObject& view = camera->Object();
    const Pad& pad = InputUtility::ActiveDevice();
    const auto flicked = [&](float side) {
        // Multiplying by side makes a push to that side positive: x = -0.7 with side -1 reads 0.7,
        // so one threshold serves both.
        const OneAxisInputControlExt stick{pad.LastLeftStick().x * side, pad.LeftStick().x * side};
        return stick.IsDown(0.5f);
    };
    // CanBoost comes last so that only a real press spends the cooldown. Both sides share it: A,
    // then D 0.3 s later, bursts once by default.
    if ((InputUtility::GetKeyDown(Key::A) || flicked(-1.0f)) && CanBoost()) {
        boostExplosion();
        rigidbody->AddForce(-view.Right() * boosterForce);
    }
    if ((InputUtility::GetKeyDown(Key::D) || flicked(1.0f)) && CanBoost()) {
        boostExplosion();
        rigidbody->AddForce(view.Right() * boosterForce);
    }
    // The stick at rest counts as pulled back, so a hovering pack drifts backwards.
    const float y = InputUtility::LeftStick().y;
    rigidbody->AddForce(view.Forward() * (boosterForce_front * Time().Delta() * (y > 0.5f ? 1.0f : -1.0f)));
    if (InputUtility::GetButton("Jump"))
        rigidbody->AddForce(view.Up() * (boosterForce_jump * Time().Delta()));
}

} // namespace Test

} // namespace vorrel

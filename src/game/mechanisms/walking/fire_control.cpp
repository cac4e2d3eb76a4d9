/*
 * Turns button input into shots for two kinds of gun. FireControl1 looks for a press in frames and
 * in physics steps but fires in a step, with pressWaiting carrying a press over and firedInFrame
 * stopping a second shot in the same frame. FireControl2 works in frames alone, gated by focus and
 * a cooldown.
 */
#include "game/mechanisms/walking/fire_control.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/clock.h"
#include "game/core/input_utility.h"
#include "game/mechanisms/walking/engine_editor_utils.h"
#include "game/mechanisms/walking/focus_grabber.h"

namespace vorrel::strida {
namespace {

constexpr Vec3 recoilForce{-20, 0, 0};
constexpr float flashLife = 0.5f;

} // namespace

void FireControl1::OnFirstFrame()
{
    if (body)
        bodyRigid = body->Get<Rigidbody>();
}

void FireControl1::OnFrame()
{
    if (EngineEditorUtils::isShowing()) {
        EngineEditorUtils::color = Color(1, 0, 0);
        EngineEditorUtils::wireSphere(Object().Position(), 0.4f);
    }
    // If a step has already fired in this frame, the press is spent and must not be queued.
    if (InputUtility::GetButtonDown(key) && firedInFrame != Time().Frame())
        pressWaiting = true;
}

void FireControl1::OnStep()
{
    const bool pressedNow = InputUtility::GetButtonDown(key) && firedInFrame != Time().Frame();
    if (!bodyRigid || !(pressedNow || pressWaiting))
        return;
    firedInFrame = Time().Frame();
    pressWaiting = false;
    Fire();
}

void FireControl1::Fire()
{
    if (gun) {
        if (Animator* animator = gun->Get<Animator>())
            animator->SetTrigger("shootTrigger");
    }
    // The recoil is turned from this object's space into the world and applied at its position, so
    // it can also spin the body.
    bodyRigid->AddForceAt(Object().Rotation() * recoilForce, Object().Position());
    if (explosion)
        DestroyAfter(*this, Instantiate(explosion, {Object().Position(), Object().Rotation()}), flashLife);
}

void FireControl2::OnEnabled()
{
    collected.collect(effects ? *effects : Object(), false);
    if (!focusGrabber)
        focusGrabber = Object().Get<FocusGrabber>();
}

void FireControl2::OnFrame()
{
    // Time counts even without focus. Starting from 0 with a cooldown of 1, the first shot is
    // possible after one second.
    curCooldown += Time().Delta();
    if (focusGrabber && !focusGrabber->grab)
        return;
    const bool pressed = fireOnClick ? InputUtility::GetButtonDown(actionCode) : InputUtility::GetButton(actionCode);
    if (pressed)
        beginFire();
}

void FireControl2::beginFire()
{
    if (curCooldown < cooldown)
        return;
    curCooldown = 0;
    collected.startAll();
    fireEvents();
}

} // namespace vorrel::strida

/*
 * Finds what the hand may take, holds it on a joint and lets it go again. The trigger callbacks
 * keep CurrentTarget up to date, GetButtonDown_Human looks for a body on it and Grab ties that
 * body to the joint. DontGrab or UpdateMe ends the hold through Release. While isGrabing is set,
 * no new target is chosen.
 */
#include "game/player/checkers/vgrab_checker.h"

#include "engine/physics/collider.h"
#include "game/audio/sound_manager.h"
#include "game/core/constant_scriptable.h"
#include "game/player/combat/fighter.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/touch/touch_button_manager.h"
#include "game/world/enemies/enemy_controller.h"
#include "game/world/era_manager.h"
#include "kits/puppet/puppet.h"

namespace vorrel {
namespace {

void ShowGrabButton(bool canGrab)
{
    if (TouchButtonManager* touch = TouchButtonManager::Instance())
        touch->ButtonSetActive_Grab(canGrab);
}

} // namespace

void VGrabChecker::OnFirstFrame()
{
    if (fullBody)
        fullBody->SetEnabled(false);
    if (joint)
        joint->SetEnabled(false); // A joint without a body would tie the hand to the world.
    for (const auto& [kind, prop] : GrabObjects) {
        if (prop)
            prop->SetActive(false);
    }
}

void VGrabChecker::OnTriggerStay(Collider& other)
{
    if (isGrabing || other.Object().tag != ConstantScriptable::Tag_Grabbable)
        return;
    if (!VorrelManager::StateIsNormalOrHuman()) {
        ShowGrabButton(false);
        return;
    }
    const auto* grabbable = other.Object().GetInParents<Grabbable>();
    // Only a Grabbable that refuses is passed over; a tagged object without the component can
    // still be taken.
    if (grabbable && !grabbable->CanGrab())
        return;
    // Of two in reach, the hand goes for the nearer.
    const Vec3 hand = Object().Position();
    // With the target 1.0 from the hand and the other object 1.5, the target stays; at equal
    // distances the other replaces it. An inactive target gives way at any distance.
    if (CurrentTarget && CurrentTarget.Get() != &other.Object() && CurrentTarget->IsActive() &&
        Distance(CurrentTarget->Position(), hand) < Distance(other.Object().Position(), hand))
        return;
    if (joint)
        joint->connectedAnchor = grabbable ? grabbable->Buffer : Vec3();
    ShowGrabButton(true);
    CurrentTarget = other.Object();
}

void VGrabChecker::OnTriggerExit(Collider& other)
{
    // Something else leaving the hand's reach, such as a passer-by the hand may not take, leaves the target be.
    if (other.Object().tag != ConstantScriptable::Tag_Grabbable ||
        (CurrentTarget && CurrentTarget.Get() != &other.Object()))
        return;
    // This can happen in the middle of a hold, which goes on regardless because it rests on the
    // joint and heldGrabbable.
    CurrentTarget = nullptr;
    if (!isGrabing)
        ShowGrabButton(false);
}

bool VGrabChecker::GetButtonDown_Human()
{
    if (!CurrentTarget)
        return false;
    SceneObject& target = *CurrentTarget;
    if (!target.IsActive()) {
        CurrentTarget = nullptr;
        return false;
    }
    Rigidbody* body = target.GetInParents<Rigidbody>();
    // A standing enemy has no body of its own: it is held by its ragdoll, which the grab sets loose.
    if (const auto* grabbable = target.GetInParents<Grabbable>(); !body && grabbable && grabbable->_enemyController) {
        if (const Puppet* ragdoll = grabbable->_enemyController->ragdollRig.Get())
            body = &ragdoll->Pelvis();
    }
    if (!body)
        return false;
    Grab(target, *body);
    return true;
}

void VGrabChecker::Grab(SceneObject& target, Rigidbody& body)
{
    isGrabing = true;
    bool bendsBody = true;
    // Kept apart from CurrentTarget, which OnTriggerExit may clear before the hold ends.
    heldGrabbable = target.GetInParents<Grabbable>();
    if (Grabbable* grabbable = heldGrabbable.Get()) {
        grabbable->GrabbedStart();
        CurrentGrabType = grabbable->GrabType;
        // Looked up with find, since operator[] would add an empty entry for a kind without a
        // prop.
        if (const auto prop = GrabObjects.find(CurrentGrabType); prop != GrabObjects.end() && prop->second)
            prop->second->SetActive(true);
        bendsBody = CurrentGrabType != vorrel::GrabType::Lightsaber && EraManager::CurrentEra() != EraType::BossDeer;
    }
    if (joint) {
        joint->Object().SetLocalPosition({});
        joint->SetEnabled(true);
        joint->Connect(&body);
    }
    if (fullBody && bendsBody)
        fullBody->SetEnabled(true);
    SoundManager::PlaySound(SoundIndex::Grab);
}

void VGrabChecker::DontGrab()
{
    // Ends a running attack even when nothing is held; the fighter ignores an end without a start.
    if (humanFighter)
        humanFighter->OnHitEventEnd();
    // Must come before Release, which clears heldGrabbable and switches the joint off.
    if (joint && joint->IsEnabled() && joint->ConnectedBody() && heldGrabbable)
        heldGrabbable->GrabbedFinish();
    if (isGrabing)
        Release();
}

void VGrabChecker::Release()
{
    // The prop is found by CurrentGrabType, so it has to be hidden before the kind is reset.
    if (const auto prop = GrabObjects.find(CurrentGrabType); prop != GrabObjects.end() && prop->second)
        prop->second->SetActive(false);
    CurrentGrabType = vorrel::GrabType::Other;
    heldGrabbable = nullptr;
    if (joint)
        joint->SetEnabled(false);
    if (fullBody)
        fullBody->SetEnabled(false);
    SoundManager::PlaySound(SoundIndex::Swing);
    isGrabing = false;
    // If the target is still in reach, the next OnTriggerStay shows the button again, because
    // isGrabing is already false.
    ShowGrabButton(false);
}

void VGrabChecker::UpdateMe()
{
    if (!isGrabing || !joint)
        return;
    const Rigidbody* held = joint->ConnectedBody();
    // The held body can vanish or be hidden without a button release, and the hand must not stay
    // closed on nothing.
    if (!held || !held->Object().IsActive())
        Release();
}

} // namespace vorrel

/*
 * Hands the deer's body over between the animation and the puppet. ActivateRagDoll lets the puppet
 * fall and switches off the parts that drive the animated body; StandUp moves that body to where
 * the puppet lies, brings the puppet back to life and lets GetUpFinished switch the parts on
 * again. DisactivateRagDoll stands up with the get-up animation, a landing from a swing without
 * it. TimeScaleChange freezes and resumes the body around a pause.
 */
#include "engine/render/camera.h"
#include "game/core/data_asset_registry.h"
#include "game/player/movement/animal_input.h"
#include "game/player/movement/gravity_controller.h"
#include "game/player/neck/head_controller.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/touch/touch_button_manager.h"
#include "kits/ik/look_at_ik.h"
#include "kits/locomotion/standing_room.h"
#include "kits/puppet/puppet.h"

namespace vorrel {

void HeadController::ActivateRagDoll(bool isDead)
{
    if (isDead)
        GetButtonUp_Neck(); // No button could make it let go any more.
    isFlyingOn = false;
    Puppet& puppet = RagdollPuppet();
    // A puppet that is already limp stays where it is; moving its pelvis to the animated pose
    // would tear it out of its fall.
    if (!puppet.IsSimulated())
        ModifyPuppetPelvisPosition();
    puppet.mappingWeight = 1.0f;
    puppet.SetState(Puppet::State::Dead);
    EnableAnimatedBody(false);
    lookAt->active = false;
    rig->SetAngularVelocity({});
    if (!isDead)
        VorrelManager::Instance()->CurrentSTATE.SetValueIfNotEqual(VSTATE::Ragdoll);
    if (TouchButtonManager* touch = TouchButtonManager::Instance())
        touch->ButtonSetActiove_Ragdoll(true);
}

void HeadController::DisactivateRagDoll()
{
    StandUp(true);
}

void HeadController::StandUp(bool isGettingUp)
{
    // Does nothing while the neck is only stretching; headMove_Return in GetUpFinished ends that
    // case.
    AntlersLeave();
    isFlyingOn = false;
    Puppet& puppet = RagdollPuppet();
    if (puppet.IsSimulated()) {
        // Comes before the puppet is set alive, because it reads the pose and speed of the limp
        // body.
        StandBodyUp();
        if (isGettingUp)
            animator->SetTrigger("GetUp");
    }
    puppet.mappingWeight = DataAssetRegistry::Constant().NormalMappingWeight;
    puppet.SetState(Puppet::State::Alive);
    VorrelManager::Instance()->CurrentSTATE.SetValueIfNotEqual(VSTATE::Normal);
    if (TouchButtonManager* touch = TouchButtonManager::Instance())
        touch->ButtonSetActiove_Ragdoll(false);
    // Runs at once, so control does not wait for the animation. AnimStateBehavior calls it again
    // when the get-up state is left, so it must bear being repeated.
    GetUpFinished();
}

void HeadController::GetUpFinished()
{
    Log("起き上がるよ");
    headMove_Return();
    EnableAnimatedBody(true);
    const Vec3 eye = VorrelManager::Instance()->VorrelCamera->Object().Position();
    // From the camera to the deer, so it ends up with its back to the viewer.
    animal->TurnTo(Heading(Object().Position() - eye), swing.getUpTurnTime);
}

void HeadController::ModifyPuppetPelvisPosition()
{
    RagdollPuppet().Pelvis().Object().SetPose(pelvisTransform->Position(), pelvisTransform->Rotation());
}

void HeadController::ModifyPuppetPelvisPosition_WithPuppetCheck()
{
    // ActivateRagDoll sets exactly 1, so the comparison is exact; at that weight the limp body
    // leads and must not be moved.
    if (RagdollPuppet().mappingWeight != 1.0f)
        ModifyPuppetPelvisPosition();
}

void HeadController::ModifyCharacterPosition()
{
    Object().SetPose(RagdollPuppet().Pelvis().Object().Position(), Quat());
    rig->SetVelocity({});
}

void HeadController::TimeScaleChange(bool isZero)
{
    Log("TimeScaleChange ; {}", isZero ? "True" : "False");
    if (VorrelManager::StateEquals(VSTATE::Ragdoll)) {
        if (isStuck)
            AntlersLeave(); // As a release would, but with no throw: the world stands still.
        else
            headMove_Return();
    } else if (VorrelManager::StateIsNormalOrHuman()) {
        VorrelManager::InPauseCollider(isZero);
        Object().SetRotation(Yaw(Heading(Object().Forward())));
        animal->SetEnabled(!isZero);
        // Read before the body turns kinematic, and only once: a second pause call must not
        // overwrite the stored speed.
        if (isZero && !velocityAtPause)
            velocityAtPause = rig->Velocity();
        rig->SetKinematic(isZero);
        // Given back only after the body is simulated again; the exchange empties the store for
        // the next pause.
        if (!isZero && velocityAtPause)
            rig->SetVelocity(*std::exchange(velocityAtPause, std::nullopt));
        animator->SetTrigger("Paused");
    }
}

void HeadController::EnableAnimatedBody(bool isEnabled)
{
    // The capsule too: dragged after the limp body, it would plough through whatever that passes.
    for (Component* part : std::initializer_list<Component*>{animator.Get(), animal.Get(), animalInput.Get(),
                                                             gravity.Get(), capsule.Get()})
        part->SetEnabled(isEnabled);
}

void HeadController::StandBodyUp()
{
    const Rigidbody& pelvis = RagdollPuppet().Pelvis();
    // A deer that hangs upright faces the way its belly does.
    const Vec3 spine = pelvis.Object().Forward();
    // For a body lying level, spine.y is 0 and the heading is simply forward. Hanging nose up,
    // spine.y is 1 and what remains is the reverse of Up, the belly's side.
    const float heading = Heading(spine - pelvis.Object().Up() * spine.y);
    StandUpNear(*capsule, pelvis.WorldCentreOfMass(), heading, animal->legs.layers);
    // With a keptMomentum of 0.5 and a fastestGetUp of 4, a fall at 6 m/s leaves 3, and one at 10
    // leaves 4.
    rig->SetVelocity(ClampLength(RagdollPuppet().Velocity() * swing.keptMomentum, swing.fastestGetUp));
}

Puppet& HeadController::RagdollPuppet() const
{
    return *VorrelManager::Instance()->VorrelPuppet;
}

} // namespace vorrel

/*
 * Runs a world's physics around Bullet's solver. BeginStep puts objects at their true poses;
 * SolveStep works in queued changes, solves, corrects the result and reports contacts; AfterSteps
 * blends the shown poses for the frame. Changed colliders and bodies wait on lists until Sync
 * works them in, or SyncFor does so for the colliders a query could meet. frameSeconds gathers
 * time in AfterSteps and is spent by the next PrepareBodies.
 */
#include "engine/physics/bullet/simulation.h"

#include "engine/physics/bullet/figure.h"
#include "engine/time/clock.h"

namespace vorrel::physics {

void Simulation::Sync()
{
    // A collider may have been brought up to date with its body since it was listed.
    for (ColliderState* collider : changedColliders) {
        collider->Unlist();
        collider->SyncIfQueued();
    }
    changedColliders.clear();
    // With the list empty no layer is left over, so SyncFor can return early until
    // ForgetLeftLayers is called.
    leftLayers = {};
    areLeftLayersKnown = true;
    for (BodyState* body : changedBodies)
        body->Rebuild();
    changedBodies.clear();
}

void Simulation::SyncFor(LayerMask layers)
{
    // If only EnemyHitCollider was left over, a query on Ground shares no bit with it and returns
    // here, while one on both goes down the list. The mask also lapses once LayerChanges has moved
    // on.
    if (areLeftLayersKnown && layerChangesThen == SceneObject::LayerChanges() &&
        (leftLayers.Bits() & layers.Bits()) == 0)
        return;
    // Syncing one collider may note a change of another, which forgets what this learns.
    areLeftLayersKnown = true;
    layerChangesThen = SceneObject::LayerChanges();
    LayerMask left;
    std::erase_if(changedColliders, [layers, &left](ColliderState* collider) {
        if (collider->IsQueued() && !collider->MayMeet(layers)) {
            // Both the noted layer and the object's present one count, as they may differ until
            // the collider is synced.
            left = left | collider->layer | collider->owner.Object().GetLayer();
            return false;
        }
        collider->Unlist();
        collider->SyncIfQueued();
        return true;
    });
    leftLayers = left;
}

void Simulation::BeginStep()
{
    TakeWrittenPoses();
    for (BodyState* body : bodies) {
        body->pose.previous = body->pose.current;
        // Only the first step after a frame has seconds to spend, so further steps in that frame
        // keep what it noted.
        if (body->isKinematic && frameSeconds > 0.0f)
            body->pose.movedInFrame = body->pose.objectMoved;
    }
    ShowPoses(1.0f);
}

void Simulation::SolveStep()
{
    TakeWrittenPoses();
    Sync();
    WakeWherePassed();
    PrepareBodies();
    for (JointState* joint : joints)
        joint->Prepare();
    dynamics.Solve();
    CorrectSolve();
    contacts.FindCollisions(*dynamics.getDispatcher());

    ShowPoses(1.0f);
    // ShowPoses has moved objects to where the solve left them, so their colliders are synced
    // before overlaps are looked for.
    Sync();
    colliders.Tidy();
    contacts.FindOverlaps(colliders, solvedSteps++);
    contacts.Deliver();
}

void Simulation::AfterSteps()
{
    TakeWrittenPoses();
    ShowPoses(Time().StepFraction());
    frameSeconds += Time().Delta();
}

void Simulation::TakeWrittenPoses()
{
    // Carrying a figure looks at the shapes of its limbs and of what is around it.
    if (std::ranges::any_of(bodies, [](const BodyState* body) { return body->figure && body->pose.objectMoved; }))
        Sync();
    // Parents first, here and in ShowPoses, as putting an object somewhere moves those below it.
    if (!std::ranges::is_sorted(bodies, {}, &BodyState::depth))
        std::ranges::stable_sort(bodies, {}, &BodyState::depth);
    for (BodyState* body : bodies)
        body->TakeWrittenPose();
}

void Simulation::WakeWherePassed()
{
    passages.clear();
    for (ColliderState* collider : passingColliders) {
        if (const auto passed = collider->TakePassage())
            passages.push_back(*passed);
    }
    passingColliders.clear();
    dynamics.WakeWithin(passages);
}

void Simulation::PrepareBodies()
{
    for (BodyState* body : bodies) {
        if (body->isKinematic)
            body->FollowObject(frameSeconds);
        else
            body->Accelerate();
        body->startTransform = body->rigid.getWorldTransform();
        body->startVelocity = body->rigid.getLinearVelocity();
        body->startSpin = body->rigid.getAngularVelocity();
    }
    // Frames of 0.01 s and 0.01 s before a step give it 0.02; a second step in the same frame gets
    // 0.
    frameSeconds = 0.0f;
}

void Simulation::CorrectSolve()
{
    awake.clear();
    std::ranges::copy_if(bodies, std::back_inserter(awake), &BodyState::IsAwake);
    stoppedFigures.clear();
    for (BodyState* body : awake) {
        // A figure is stopped as a whole through its leading body. If that body sleeps while a
        // limb is awake, the limb is stopped alone in the next loop.
        if (body->figure && body->figure->IsLedBy(*body)) {
            body->figure->StopAtBarriers(colliders);
            stoppedFigures.push_back(body->figure.get());
        }
    }
    for (BodyState* body : awake) {
        if (!body->figure || std::ranges::find(stoppedFigures, body->figure.get()) == stoppedFigures.end())
            StopAtBarrier(*body, colliders);
    }
    CloseJoints();
    for (BodyState* body : awake)
        body->FinishStep();
}

void Simulation::CloseJoints()
{
    bool wasAnyOpen = false;
    // The |= calls CloseGap for every joint, where || would stop at the first open one.
    for (JointState* joint : joints)
        wasAnyOpen |= joint->CloseGap(colliders, JointState::Yield::Figure);
    if (!wasAnyOpen)
        return;
    // Backing away from one wall may have taken a figure into another.
    for (BodyState* body : awake) {
        if (body->figure)
            StopAtBarrier(*body, colliders);
    }
    for (JointState* joint : joints)
        joint->CloseGap(colliders, JointState::Yield::Joint);
}

void Simulation::ShowPoses(float fraction)
{
    for (BodyState* body : bodies) {
        if (!body->isKinematic)
            body->pose.Show(body->Object(), fraction < 1.0f ? body->pose.Interpolated(fraction) : body->pose.current);
    }
}

} // namespace vorrel::physics

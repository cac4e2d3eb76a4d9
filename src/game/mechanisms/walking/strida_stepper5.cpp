/*
 * Makes a rigid body walk: it collects the legs below the own object, feeds the body's pose and
 * speeds to the engine in each physics step, and applies the accelerations that come back. Frame
 * ticks and physics ticks share the engine's state, and both go through checkNeeds, which rebuilds
 * the leg lists or resets on demand. Physics waits until a frame tick has run. With a separate
 * body, the own object follows that body through offsets captured by updateDeltas; otherwise it is
 * the body.
 */
#include "game/mechanisms/walking/strida_stepper5.h"

#include "engine/physics/rigidbody.h"
#include "game/mechanisms/walking/mutil.h"
#include "game/mechanisms/walking/strida_skel.h"

namespace vorrel::strida {

StridaStepper5::StridaStepper5()
{
    participateInUpdate = true;
    participateInFixedUpdate = true;
}

SceneObject& StridaStepper5::BodyObject() const
{
    return body ? *body : Object();
}

void StridaStepper5::OnEnabled()
{
    OrderedComponent::OnEnabled();
    needsUpdate = true;
    // Looked up on enabling and not in updateData, so a body assigned later needs the component
    // enabled again.
    bodyRigid = BodyObject().Get<Rigidbody>();
    MUtil::logEvent(&Object(), "enable");
}

void StridaStepper5::OnValidate()
{
    OrderedComponent::OnValidate();
    needsUpdate = true;
}

void StridaStepper5::checkNeeds()
{
    // Legs are gathered before the reset, so that the engine resets with the current ones.
    if (needsUpdate)
        updateData();
    if (needsReset)
        reset();
}

int StridaStepper5::calcActualLegsCount() const
{
    // Applies none of updateData's filters, so this can exceed lastLegsCount.
    return int(Object().GetAllInChildren<StridaStep2>().size());
}

void StridaStepper5::updateData()
{
    needsUpdate = false;
    engine.legSkel.clear();
    engine.steps.clear();
    for (StridaStep2* leg : Object().GetAllInChildren<StridaStep2>()) {
        if (!leg->IsEnabled())
            continue;
        leg->step.thisTransform = &leg->Object();
        StridaSkelBase* k = leg->Object().Get<StridaSkelBase>();
        if (!k || !k->IsEnabled())
            continue;
        // The limb's reach comes from its own settings, which it may not have read yet.
        if (k->needsUpdate)
            k->updateData();
        // Both lists grow together, so entry i of each belongs to the same leg. They hold plain
        // pointers into the leg components and must be rebuilt when legs come or go.
        engine.legSkel.push_back(k);
        leg->step.maxLen = k->maxLen;
        leg->step.surfaceDetector = engine.surfaceDetector;
        engine.steps.push_back(&leg->step);
    }
    // Needs the finished list: four or more legs are linked in pairs, three or fewer by the simple
    // scheme.
    if (engine.steps.size() > 3)
        AssetsGo2SSkeletonsV::fillNeuroNPares2(engine.steps, engine.rewardPare);
    else
        AssetsGo2SSkeletonsV::fillNeuroSimple(engine.steps, engine.rewardSelf, engine.rewardOthers);
    lastLegsCount = int(engine.steps.size());
    MUtil::logEvent(&Object(), "updateData");
}

void StridaStepper5::reset()
{
    needsReset = false;
    engine.reset(Object().Position(), Object().Rotation());
    // The target starts at the current pose, so a reset does not send the walker off to an old
    // one.
    targetPos = Object().Position();
    targetRot = Object().Rotation();
    MUtil::logEvent(&Object(), "reset");
}

void StridaStepper5::tick(float)
{
    checkNeeds();
    if (body)
        Object().SetPose(engine.realBodyPos, engine.realBodyRot);
    updateWasCalled = true;
}

void StridaStepper5::fixedTick(float dt)
{
    if (!bodyRigid || !updateWasCalled || engine.steps.empty())
        return;
    if (body) {
        // Rebuilds the root's pose from the body. A body at (0, 2, 0) without rotation and a
        // rootLocalPos of (0, -1, 0) give (0, 1, 0).
        engine.realBodyPos = body->Position() + body->Rotation() * rootLocalPos;
        engine.realBodyRot = body->Rotation() * bodyDeltaR;
    } else {
        engine.realBodyPos = Object().Position();
        engine.realBodyRot = Object().Rotation();
    }
    checkNeeds();
    engine.realBodyAngularSpeed = bodyRigid->AngularVelocity();
    engine.realSpeed = bodyRigid->Velocity();
    engine.setWantedPos(dt, targetPos, targetRot);
    engine.doTickHip = bool(hip);
    engine.tick(dt);
    // Acceleration mode ignores mass, so the engine's results are applied as they are.
    bodyRigid->AddTorque(engine.resultRotAcceleration, ForceMode::Acceleration);
    bodyRigid->AddForce(engine.resultAcceleration, ForceMode::Acceleration);
    if (body)
        Object().SetPose(engine.realBodyPos, engine.realBodyRot);
    if (engine.protectBodyFromFallthrough) {
        SceneObject& rigidObject = bodyRigid->Object();
        const Vec3 position = rigidObject.Position();
        const Vec3 p = engine.project(position);
        // Lifts the body only when it is below the projected point by no more than the limit. With
        // a limit of 1, a body 0.3 below is raised and stopped, while one 5 below is left alone.
        if (p.y - position.y <= engine.protectBodyFromFallthroughMaxHeight && position.y < p.y) {
            rigidObject.SetPosition({position.x, p.y, position.z});
            bodyRigid->SetVelocity({});
        }
    }
    if (hip)
        hip->SetPose(engine.hipPosAbs + engine.hipRotAbs * hipDeltaPos, engine.hipRotAbs * hipDeltaRot);
}

void StridaStepper5::updateDeltas()
{
    const Quat own = Object().Rotation();
    if (hip) {
        hipDeltaRot = Inverse(own) * hip->Rotation();
        // Measured from the engine's hip rest point in the own frame; fixedTick applies the same
        // offsets to the hip pose that the engine works out.
        hipDeltaPos = Inverse(own) * (hip->Position() - (Object().Position() + own * engine.hipPosRel));
    }
    if (body) {
        rootLocalPos = Inverse(body->Rotation()) * (Object().Position() - body->Position());
        bodyDeltaR = Inverse(body->Rotation()) * own;
    }
}

} // namespace vorrel::strida

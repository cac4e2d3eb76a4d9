/*
 * Steers a walking body in one pass per step: tick derives body accelerations and the hip pose,
 * hands each leg its body data and targets, lets the most urgent leg lift off, then moves legs and
 * skeletons. setWantedPos has to come first, since tick reads the wanted pose and projectedRot
 * that it stores. The accelerations are only left in result fields for the caller to apply. Legs
 * are aimed from a smoothed imaginary body, which dampens the real one's sway in their targets.
 */
#include "game/mechanisms/walking/stepper5.h"

#include "engine/scene/scene_object.h"
#include "game/mechanisms/walking/extension_methods.h"
#include "game/mechanisms/walking/mutil.h"
#include "game/mechanisms/walking/my_math.h"
#include "game/mechanisms/walking/strida_skel.h"

namespace vorrel::strida {
namespace {

using EM = ExtensionMethods;

/// The gravity that the body's height control works against, in m/s².
constexpr float gravityPull = 9.81f;

/// Smoothing of the centre of gravity's speed, per step.
constexpr float cogSpeedSmoothing = 0.1f;

/// How far the real body may run from its imaginary one before both snap back together, in metres.
constexpr float imaginaryLeash = 5.0f;

Vec3 HorizontalPart(const Vec3& v)
{
    return {v.x, 0, v.z};
}

} // namespace

Stepper5::Stepper5() : surfaceDetector(&stub) {}

// Null selects the built-in flat ground. Only legs already in steps receive the pointer here.
void Stepper5::setSurfaceDetector(ISurfaceDetector* detector)
{
    surfaceDetector = detector ? detector : &stub;
    for (Step2* leg : steps)
        leg->surfaceDetector = surfaceDetector;
}

// Guards the indexing in the whole tick: steps and legSkel are paired by index, and both leading
// indices must be valid.
bool Stepper5::hasEnoughLegs() const
{
    const int count = int(steps.size());
    return count >= 2 && int(legSkel.size()) == count && leadingLegRight >= 0 && leadingLegRight < count &&
           leadingLegLeft >= 0 && leadingLegLeft < count;
}

Vec3 Stepper5::project(const Vec3& input)
{
    return surfaceDetector->detect(input, Vec3(0, 1, 0));
}

void Stepper5::setWantedPos(float, const Vec3& wantedPos, const Quat& wantedRot)
{
    inputWantedPos = wantedPos;
    inputWantedRot = wantedRot;
    projPos = project(realBodyPos);
    projectedRot = MUtil::qToAxes(EM::getXForVerticalAxis(wantedRot * Vec3(1, 0, 0), up), up);
}

void Stepper5::record(Step2& leg, const std::string& key, float value)
{
    if (collectSteppingHistory)
        leg.paramHistory.setValue(key, value);
}

void Stepper5::tick(float dt)
{
    // The phase coupling and the hip need two legs; with fewer the engine stands still.
    if (!hasEnoughLegs())
        return;
    for (Step2* leg : steps) {
        leg->collectSteppingHistory = collectSteppingHistory;
        if (collectSteppingHistory)
            leg->paramHistory.next();
    }
    tickHip(dt);
    calcAbs(dt);

    Step2& leg0 = *steps[0];
    Step2& leg1 = *steps[1];
    // Compares the cycle positions that the legs left in the previous tick. With phase 0.5 and
    // positions 0.2 and 0.9 the lead is 0.7, so leg 0 gets half as much speed again to catch up.
    const float d = MyMath::fract(leg1.timedProgress - leg0.timedProgress);
    if (d > phase) {
        leg0.beFaster = 0.5f;
        leg1.beFaster = 0;
    } else if (d < phase) {
        leg0.beFaster = 0;
        leg1.beFaster = 0.5f;
    }
    // calcAbs has set legSpeed afresh, so the factor does not pile up from tick to tick.
    leg0.legSpeed *= 1 + leg0.beFaster;
    leg1.legSpeed *= 1 + leg1.beFaster;
    tickSteps(dt);
}

void Stepper5::tickHip(float dt)
{
    const MotorBean& hm = horizontalMotor;
    Step2& R = *steps[std::size_t(leadingLegRight)];
    Step2& L = *steps[std::size_t(leadingLegLeft)];
    midLen = (L.maxLen + R.maxLen) / 2;
    wantedHipRot = projectedRot;
    Quat W = inputWantedRot;
    int n = 0;
    for (Step2* leg : steps)
        n += leg->dockedState ? 1 : 0;
    for (Step2* leg : steps)
        leg->canGoAir = n == 0;

    const Vec3 U = realBodyRot * Vec3(0, 1, 0);
    const Vec3 cogOffset = U * cogUpDown;
    const Vec3 newCOG = realBodyPos + cogOffset;
    calculatedCOGSpeed += ((newCOG - calculatedCOG) / dt - calculatedCOGSpeed) * cogSpeedSmoothing;
    calculatedCOG = newCOG;

    cogAcc = {};
    for (Step2* leg : steps) {
        if (leg->dockedState || leg->wasTooLong)
            continue;
        const Vec3 axis = EM::crossProduct(leg->comfortPosRel, up);
        Quat Q = MUtil::toAngleAxis(cogAngle, axis);
        // Shift of the body origin when the body tilts by Q about its centre of gravity; zero
        // without tilt.
        const Vec3 r = Q * (-cogOffset) + cogOffset;
        cogAcc += (realBodyRot * Vec3(r.x, 0, r.z)) * cogAccel;
        if (cogRotationMultiplier != 1)
            Q = MUtil::toAngleAxis(cogAngle * cogRotationMultiplier, axis);
        W = W * Q;
    }

    float avgY = 0;
    float maxDev = 0;
    float progSum = 0;
    for (Step2* leg : steps) {
        avgY += leg->bestTargetConservativeAbs.y;
        if (leg->dockedState && leg->comfortRadius != 0)
            maxDev = std::max(maxDev, leg->deviation / leg->comfortRadius);
        if (!leg->dockedState)
            progSum += leg->progress;
    }
    avgY /= float(steps.size());
    // Weight of the wanted height against the legs' mean target height. With downOnStep 0.8, no
    // deviation and one leg halfway through its swing it is 1 - 0.25 * 0.2 = 0.95, so the body
    // dips a little.
    const float h = MyMath::clamp(1 + (maxDev + 0.5f * progSum) * (downOnStep - 1), std::min(downOnStep, 1.0f),
                                  std::max(downOnStep, 1.0f));
    float j = 0;
    // Height gained after runJumpTime under gravity: rising at 2 m/s for 0.2 s gives 0.4 - 0.196 =
    // 0.204. On a single leg the motor already counts that height as reached.
    if (n == 1 && runJumpTime > 0)
        j = realSpeed.y * runJumpTime - gravityPull * runJumpTime * runJumpTime / 2;

    // Grip comes from docked legs only: with none on the ground the horizontal limit is zero.
    const float accelLimit = hm.maxAccel * float(n);
    realWantedSpeed = EM::limit(HorizontalPart(inputWantedPos - realBodyPos) * hm.distanceToSpeed, hm.maxSpeed) +
                      Vec3(cogAcc.x, 0, cogAcc.z);
    const Vec3 centreWanted = EM::limit(HorizontalPart(inputWantedPos - imCenter) * hm.distanceToSpeed, hm.maxSpeed);
    const Vec3 aC = EM::limit((centreWanted - imCenterSpeed) * hm.speedDifToAccel, accelLimit);
    const Vec3 aR = EM::limit(HorizontalPart(realWantedSpeed - realSpeed) * hm.speedDifToAccel, accelLimit);
    const float aV = verticalMotor.getAccel(avgY * (1 - h) + inputWantedPos.y * h, realBodyPos.y + j, realSpeed.y,
                                            gravityPull, float(n));
    const Vec3 total = aR + Vec3(0, aV, 0);

    const Vec3 centreAtStart = imCenter;
    imCenterSpeed.x += aC.x * dt;
    imCenterSpeed.z += aC.z * dt;
    imCenterSpeed.y = realSpeed.y;
    const Vec3 predictedCentre(imCenter.x + imCenterSpeed.x * dt, realBodyPos.y + realSpeed.y * dt,
                               imCenter.z + imCenterSpeed.z * dt);
    imCenter = predictedCentre + (imBody - predictedCentre) * 0.05f;

    const Vec3 aB = EM::limit(HorizontalPart(realWantedSpeed - imBodySpeed) * hm.speedDifToAccel, accelLimit);
    const Vec3 bodySpeed = imBodySpeed + aB * dt;
    const Vec3 predictedBody = imBody + bodySpeed * dt;
    // Body and centre both get this correction, so pulling the imaginary body a tenth of the way
    // to the real one does not change the offset between the two.
    const Vec3 correction = (realBodyPos - predictedBody) * 0.1f;
    const Vec3 oldImBody = imBody;
    imBody = predictedBody + correction;
    imCenter += correction;
    imBodySpeed = (imBody - oldImBody) / dt;
    imActualCenterSpeed = (imCenter - centreAtStart) / dt;

    if (Distance(imBody, realBodyPos) > imaginaryLeash) {
        imCenter = imBody = realBodyPos;
        imCenterSpeed = imBodySpeed = realSpeed;
    }
    if (Distance(imCenter, imBody) > cogAccel * 0.3f) {
        imCenter = imBody;
        imCenterSpeed = imBodySpeed;
    }

    // Speed beyond the wanted one moves the leg targets forward along the motion, so the feet land
    // where they can brake.
    Vec3 lack = EM::limit(imActualCenterSpeed - (inputWantedPos - imCenter) * hm.distanceToSpeed, hm.maxSpeed);
    const Vec3 e = Normalized(cogAcc);
    const float m = Length(cogAcc);
    const float p = Dot(lack, e);
    // Dead zone along the lean: with m 0.2, p 0.5 keeps 0.3 and p 0.1 becomes 0, so a lack no
    // larger than the balancing push does not shift the targets that way.
    const float leanFree = p > m ? p - m : p < -m ? p + m : 0.0f;
    lack += e * (leanFree - p);
    const float most = midLen * lackOfSpeedCompensation;
    if (Length(lack) > most)
        lack = Normalized(lack) * most;
    speedLack.x += (lack.x - speedLack.x) * 0.1f;
    speedLack.z += (lack.z - speedLack.z) * 0.1f;
    speedLack.y = 0;
    virtualForLegs = Vec3(imCenter.x + speedLack.x, imCenter.y, imCenter.z + speedLack.z);

    // Legs can push but not pull: without an upward part the horizontal push is dropped as well.
    resultAcceleration = total.y > 0 ? total : Vec3();

    if (bodyLenHelp != 0) {
        // Turns the body with the stride: no turn while the feet are side by side, and the
        // opposite turn when the other foot leads.
        const Vec3 d = Normalized(HorizontalPart(R.posAbs - L.posAbs));
        const Vec3 f = Normalized(HorizontalPart(W * Vec3(1, 0, 0)));
        float s = 1;
        if (bodyLenHelpAtSpeedOnly)
            s = MyMath::clamp(Distance(inputWantedPos, realBodyPos) / bodyLenHelpMaxSpeed, 0, 1);
        W = W * MUtil::toAngleAxis(Dot(d, f) * bodyLenHelp * s, up);
    }

    resultRotAcceleration =
        torqueFromQuaternions(rotationMotor, realBodyRot, W, realBodyAngularSpeed, float(n) / float(steps.size()));

    if (doTickHip) {
        calcHipLenHelp();
        slowLocalHipRot = EM::nlerp(slowLocalHipRot, wantedHipRot * EM::conjug(realBodyRot), 0.1f);
        hipPosAbs = realBodyPos + realBodyRot * hipPosRel;
        hipRotAbs =
            hipFlexibility == 0 ? realBodyRot : EM::nlerp(realBodyRot, slowLocalHipRot * realBodyRot, hipFlexibility);
    }
}

Vec3 Stepper5::torqueFromQuaternions(const MotorBean& motor, const Quat& currentRot, const Quat& wantedRot,
                                     const Vec3& currentAngularSpeed, float maxAccelMultiplier)
{
    Quat d = wantedRot * EM::conjug(currentRot);
    // A quaternion and its negative are the same rotation; a non-negative w picks the shorter way
    // round.
    if (d.w < 0)
        d = EM::scale(d, -1);
    // The vector part has length sin(angle / 2), so a quarter turn gives about 0.71 and not its
    // angle.
    const Vec3 v = EM::imaginary(d);
    const Vec3 wanted = EM::limit(v * motor.distanceToSpeed, motor.maxSpeed);
    return EM::limit((wanted - currentAngularSpeed) * motor.speedDifToAccel, motor.maxAccel * maxAccelMultiplier);
}

// Tilts the hip down towards the leg that reaches further from its base. With midLen 1, both legs
// docked and distances 0.5 and 0.1, dL is 0.6 and dR 0.2, so the points lie 0.25 and 0.75 above
// the feet.
void Stepper5::calcHipLenHelp()
{
    Step2& R = *steps[std::size_t(leadingLegRight)];
    Step2& L = *steps[std::size_t(leadingLegLeft)];
    const Vec3 pL = project(L.posAbs);
    const Vec3 pR = project(R.posAbs);
    const Vec3 bL = project(L.basisAbs);
    const Vec3 bR = project(R.basisAbs);
    const float dL = Distance(bL, L.posAbs) + midLen * 0.1f - (L.dockedState ? 0.0f : midLen);
    const float dR = Distance(bR, R.posAbs) + midLen * 0.1f - (R.dockedState ? 0.0f : midLen);
    // Two legs that are equally far from their bases share the hip evenly, also when that distance is zero.
    const float sum = dL + dR;
    const float wL = sum != 0 ? dL / sum : 0.5f;
    const float wR = sum != 0 ? dR / sum : 0.5f;
    const Vec3 a = pL + up * (1 - wL);
    const Vec3 b = pR + up * (1 - wR);
    const Vec3 Z = Normalized(a - b);
    const Vec3 X = Normalized(EM::crossProduct(up, Z));
    const Vec3 Y = Normalized(EM::crossProduct(Z, X));
    const Quat q = MUtil::qToAxes(X, Y, Z);
    oldHipLenHelp = EM::nlerp(oldHipLenHelp, q, 0.2f);
    wantedHipRot = EM::nlerp(wantedHipRot, oldHipLenHelp, 0.8f);
}

void Stepper5::calcAbs(float dt)
{
    const MotorBean& hm = horizontalMotor;
    const float e = std::min(hm.maxSpeed, std::max(Length(realSpeed), Distance(realBodyPos, inputWantedPos)));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Step2& leg = *steps[i];
        leg.g = g;
        if (leg.thisTransform)
            leg.basisAbs = leg.thisTransform->Position();
        leg.projectedRot = projectedRot;
        leg.legSpeed = MyMath::max(0.0f, leg.stepSpeedMin, e * leg.stepSpeedBodySpeedMul,
                                   Length(realBodyAngularSpeed) * leg.stepSpeedBodyRotSpeedMul);
        leg.bodyPos = imCenter;
        leg.bodyRot = realBodyRot;
        leg.bodySpeed = imActualCenterSpeed;
        leg.bodySpeedLength = Length(imActualCenterSpeed);
        leg.bodySpeedMax = hm.maxSpeed;
        leg.calcAbs(dt, virtualForLegs, inputWantedRot);
        // Starting value for the urge to step, so a leg needs more than 1 in pushes before
        // tickSteps picks it.
        leg.fromAbove = -1;
    }
}

// Urges from all legs are summed before the choice, since a leg may push any other. Placement
// fields set here, such as additionalDisplacement and forbidHalf, take effect in the next calcAbs.
void Stepper5::tickSteps(float dt)
{
    Step2& R = *steps[std::size_t(leadingLegRight)];
    Step2& L = *steps[std::size_t(leadingLegLeft)];
    R.additionalDisplacement = Vec3(-emphasis, 0, 0);

    for (Step2* s : steps) {
        float hr =
            MyMath::clamp((s->bestTargetProgressiveAbs.y - (s->posAbs.y + s->lastDockedAtLocal.y)) / s->maxLen, -1, 1);
        if (hr > 0)
            hr *= 5;
        // Scales the lift by the climb: with maxLen 1, a target 0.2 higher gives 2, a level one 1
        // and a drop of 0.5 gives 0.5; it never falls below 0.2.
        s->undockHDif = std::max(-0.8f, hr) + 1;
        // Holds back a leg that landed lately: -1 at touchdown, rising to 0 after one second.
        const float lt = std::min(1.0f, s->landTime) - 1;
        s->fromAbove += lt;
        record(*s, HistoryInfoBean::lt, lt);
        if (s->dockedState) {
            if (s->landTime < 0.5f) {
                // A second, stronger hold: -5 at touchdown, -2.5 after 0.25 s, gone at 0.5 s.
                const float lt2 = (2 * s->landTime - 1) * 5;
                s->fromAbove += lt2;
                record(*s, HistoryInfoBean::lt2, lt2);
            }
            for (const StepNeuro<Step2>& n : s->affectedByDeviation) {
                const float add = n.add + n.mul * s->deviation;
                n.leg->fromAbove += add;
                if (!n.desc.empty())
                    record(*n.leg, n.desc, add);
            }
        } else {
            for (const StepNeuro<Step2>& n : s->affectedByProgress) {
                const float add = n.add + n.mul * s->progress;
                n.leg->fromAbove += add;
                if (!n.desc.empty())
                    record(*n.leg, n.desc, add);
            }
        }
    }

    L.forbidHalf = R.forbidHalf = bipedalForbidPlacement;
    if (bipedalForbidPlacement) {
        L.forbidHalfPos = R.posAbs;
        R.forbidHalfPos = L.posAbs;
        const Vec3 c = Normalized(HorizontalPart(L.basisAbs - R.basisAbs));
        L.forbidHalfDir = c;
        R.forbidHalfDir = -c;
    }

    if (forceBipedalEarlyStep && L.dockedState && R.dockedState) {
        const Vec3 v = HorizontalPart(imCenterSpeed);
        if (Length(v) > midLen * 0.2f) {
            // v is not normalised, so the urge grows with speed: a foot 0.3 behind the body at
            // speed 2 with midLen 1 adds 0.6. Both feet must trail, or neither gets it.
            const float r = Dot(R.posAbs - realBodyPos, v);
            const float l = Dot(L.posAbs - realBodyPos, v);
            if (r < 0 && l < 0) {
                L.fromAbove -= l / midLen;
                R.fromAbove -= r / midLen;
                record(L, HistoryInfoBean::bipedEarlyStep, -l / midLen);
                record(R, HistoryInfoBean::bipedEarlyStep, -r / midLen);
            }
        }
    }

    // At most one leg is picked here per tick; on equal urge the earlier one in steps wins.
    Step2* urgent = nullptr;
    for (Step2* s : steps) {
        if (s->dockedState && s->fromAbove > 0 && (!urgent || s->fromAbove > urgent->fromAbove))
            urgent = s;
    }
    if (urgent)
        urgent->beginStep(1);
    steps[0]->stepStarted = false;
    steps[1]->stepStarted = false;

    for (std::size_t i = 0; i < steps.size(); ++i) {
        Step2& leg = *steps[i];
        leg.tick(dt);
        // The skeleton follows the leg: it gets the new foot position, and its limited result is
        // written back as the start of the next tick. Its comfort value is what checkTooLong tests
        // then.
        if (StridaSkelBase* k = legSkel[i]) {
            k->setTarget(leg.posAbs, leg.footOrientation);
            k->tick(dt);
            leg.comfortFromSkel = k->comfort;
            leg.posAbs = k->limitedResultTarget;
        }
        record(leg, HistoryInfoBean::fromAbove, leg.fromAbove);
    }
}

void Stepper5::reset(const Vec3& pos, const Quat& rot)
{
    inputWantedPos = realBodyPos = pos;
    inputWantedRot = realBodyRot = rot;
    hipPosAbs = pos + rot * hipPosRel;
    hipRotAbs = rot;
    // Matches the formula in tickHip, so the next speed measurement sees no jump from the move.
    calculatedCOG = pos + rot * Vec3(0, cogUpDown, 0);
    imCenter = imBody = pos;
    for (Step2* leg : steps)
        leg->reset(pos, rot);
}

} // namespace vorrel::strida

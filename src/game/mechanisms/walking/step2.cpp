/*
 * Moves one foot through its walking cycle and builds the tables by which legs urge each other on
 * or hold each other back. The caller fills the body fields, then calls calcAbs for two ground
 * targets, one for the body's present place and one for its predicted place, and then tick, which
 * flies to the second. The two share their results through fields, so this order matters.
 * beginStep clears dockedState, and ground contact sets it again once switchToBottom is on.
 */
#include "game/mechanisms/walking/step2.h"

#include "engine/scene/scene_object.h"
#include "game/mechanisms/walking/extension_methods.h"
#include "game/mechanisms/walking/mutil.h"
#include "game/mechanisms/walking/my_math.h"

#include <algorithm>
#include <fmt/format.h>

namespace vorrel::strida {
namespace {

using EM = ExtensionMethods;

constexpr Vec3 worldUp{0, 1, 0};

/// A target marked as too high to step onto.
constexpr float unreachableHeight = -100500;

/// The lift counts as long over.
constexpr float longAgo = 100500;

/// Beyond this the skeleton counts the limb as over-stretched.
constexpr float overStretched = 0.98f;

} // namespace

Vec3 SurfaceDetectorStub::detect(const Vec3& input, const Vec3&)
{
    found = true;
    pos = {input.x, 0, input.z};
    normal = worldUp;
    return pos;
}

Step2::Step2() : internalId(nextId++) {}

void Step2::record(const std::string& key, float value)
{
    if (collectSteppingHistory)
        paramHistory.setValue(key, value);
}

void Step2::calcAbs(float, const Vec3& futurePos, const Quat&)
{
    bodyUp = bodyRot * worldUp;
    bodyForward = bodyRot * Vec3(1, 0, 0);
    const Vec3 c = comfortPosRel + additionalDisplacement;
    bestTargetConservativeUnprojAbs2 = projectedRot * c + bodyPos;
    bestTargetConservativeUnprojAbs = EM::withSetY(bestTargetConservativeUnprojAbs2, bodyPos.y);
    const Vec3 unproj = bestTargetConservativeUnprojAbs;
    bestTargetConservativeAbs = EM::limit(surfaceDetector->detect(unproj, worldUp), unproj, 4 * comfortRadius);

    // A standing body has no top speed; its take-off offset then does not shift the target.
    Vec3 f = futurePos;
    if (bodySpeedMax != 0)
        f -= EM::getXForHorizontalAxis(lastUndockedAtLocal, EM::limit(bodySpeed, 1)) / bodySpeedMax;

    Vec3 progressive;
    if (emergencyDown) {
        progressive = bestTargetConservativeAbs;
    } else {
        progressive = surfaceDetector->detect(EM::withSetY(projectedRot * c + f, f.y), worldUp);
    }
    if (handleSteepSlopes) {
        const Vec3 p = surfaceDetector->detect(basisAbs + (f - bodyPos), bodyUp);
        // Blends by height gap: with maxLen 1, a gap of 0.25 gives half of each point, and from
        // 0.5 up only p counts.
        const float w = MyMath::regionMapClamp(std::fabs(progressive.y - p.y), 0, maxLen / 2, 0, 1);
        progressive = EM::mix(progressive, p, w);
    }
    progressive = EM::limit(progressive, bestTargetConservativeAbs, comfortRadius);
    if (forbidHalf) {
        // Assumes a unit forbidHalfDir: a target 0.2 inside the forbidden half moves by 0.22 and
        // ends 0.02 outside it.
        const float s = Dot(progressive - forbidHalfPos, forbidHalfDir);
        if (s < 0)
            progressive -= forbidHalfDir * (s * 1.1f);
    }
    // Follows the limit above, which would otherwise pull the marker height back into the comfort
    // radius.
    if (limitMaxStepHeight && (progressive - basisAbs).y > maxStepHeight)
        progressive.y = unreachableHeight;
    bestTargetProgressiveAbs = progressive;

    comfortRadius = maxLen * 0.5f * comfortRadiusRatio;
    const float nearer =
        std::min(Distance(bestTargetConservativeAbs, posAbs), Distance(bestTargetProgressiveAbs, posAbs));
    // A limb of no length has no comfort radius: its foot counts as where it should be.
    deviationUnclamped = comfortRadius != 0 ? nearer / comfortRadius : 0.0f;
    deviation = MyMath::clamp(deviationUnclamped, 0, 10);
}

void Step2::tick(float dt)
{
    // Speed is measured from the real displacement, so it includes ground snaps and any change a
    // caller made to posAbs after the last tick; dt must not be zero.
    speedAbs = (posAbs - oldPosAbs) / dt;
    oldPosAbs = posAbs;
    // Runs before the branch because it may undock the leg, which then takes the airborne path in
    // this same tick.
    checkTooLong();
    wantedSpeed = {};
    airParam = 0;

    Vec3 change;
    if (dockedState) {
        landTime += dt;
        // Gravity serves directly as the speed: at dt 0.02 the foot sinks about 0.2 per tick and
        // the ground snap lifts it back, which keeps it pressed down.
        wantedSpeed = g;
        change = g - speedAbs;
        airTime = 0;
        undockPauseCur = 0;
    } else {
        landTime = 0;
        undockPauseCur += dt;
        if (undockPauseCur >= undockPause) {
            airTime += dt;
            targetTo = bestTargetProgressiveAbs;
            undockTick(dt);
            targetFill(tmp);
            wantedSpeed += tmp.v;
            if (wantedSpeed.y < 0)
                undockCurTime = undockTime;
            wantedSpeed = EM::limit(wantedSpeed, legSpeed);
            wantedSpeed += bodySpeed * pursueBodySpeed;
        }
        // Caps the speed change of a single tick, with no dt factor. During the pause wantedSpeed
        // is zero, so this brakes the foot.
        change = EM::limit(wantedSpeed - speedAbs, maxAcceleration);
    }
    acceleration = change;
    speedAbs += change;
    posAbs += speedAbs * dt;
    if (isExample)
        return;

    const Vec3 p = surfaceDetector->detect(posAbs + Vec3(0, maxLen, 0), worldUp);
    legAlt = Dot(posAbs - p, terrainNormal);
    wasUnderground = false;
    if (legAlt < 0.01f) {
        wasUnderground = true;
        posAbs = p;
        // beginStep(1) clears this flag, so a foot that has just left the ground is snapped to it
        // without docking again.
        if (switchToBottom) {
            if (!dockedState) {
                lastDockedAtLocal = p - bestTargetConservativeAbs;
                lastStepLen = Distance(lastDockedAtLocal, lastUndockedAtLocal);
            }
            dockedState = true;
        }
    }
    tickProgress();
    tickFoot(dt);
    history();
}

// Maps the cycle onto 0 to 1 in time, ground phase first. With step length 1, leg speed 3 and body
// speed 1, tAir is 0.5 and tGround is 1: halfway on the ground gives 0.33, halfway in the air
// 0.83.
void Step2::tickProgress()
{
    const float tAir = 1.5f * lastStepLen / legSpeed;
    const float tGround = lastStepLen / Length(bodySpeed);
    const float T = tAir + tGround;
    if (dockedState) {
        progress = MyMath::clamp(Distance(posAbs, bestTargetConservativeAbs + lastDockedAtLocal) / lastStepLen, 0, 1);
        timedProgress = (tGround / T) * progress;
    } else {
        progress = MyMath::clamp(Distance(posAbs, bestTargetConservativeAbs + lastUndockedAtLocal) / lastStepLen, 0, 1);
        timedProgress = tGround / T + (tAir / T) * progress;
    }
    if (std::isnan(progress))
        progress = 0;
    progress = MyMath::clamp(progress, 0, 1);
}

void Step2::tickFoot(float dt)
{
    if (dockedState || !(undockPauseCur > undockPause))
        return;
    surfaceDetector->detect(posAbs, worldUp);
    const Quat q = FromToRotation(worldUp, surfaceDetector->normal);
    possibleFootOrientation = q * projectedRot;
    footOrientation =
        EM::nlerp(footOrientation, possibleFootOrientation, MyMath::clamp(float(footOrientationSpeed) * dt, 0, 1));
}

void Step2::history()
{
    if (!collectSteppingHistory)
        return;
    record(HistoryInfoBean::deviation, deviation);
    const float wave = 2 * (progress <= 0.5f ? progress : 1 - progress);
    record(HistoryInfoBean::progress, dockedState ? wave : -wave);
    record(HistoryInfoBean::land, dockedState ? 1.0f : 0.0f);
    record(HistoryInfoBean::switchToBottom, switchToBottom ? 1.0f : 0.0f);
    record(HistoryInfoBean::legAlt, legAlt * 3);
    record(HistoryInfoBean::wasTooLong, wasTooLong ? 1.0f : 0.0f);
    record(HistoryInfoBean::undockProgress, undockProgress);
}

// Forces a step without waiting for the urge contest between legs; the 0.2 s on the ground keeps a
// stretched leg from lifting off again right after landing.
void Step2::checkTooLong()
{
    if (comfortFromSkel > overStretched) {
        if (dockedState && landTime > 0.2f)
            beginStep(1);
        wasTooLong = true;
    } else {
        wasTooLong = false;
    }
}

void Step2::beginStep(float u)
{
    record(HistoryInfoBean::beginStep, 1);
    stepStarted = true;
    // Has to read dockedState before it is cleared. At u = 1 a deviation of 0.5 skips half the
    // pause, and one of 1 skips all of it.
    if (dockedState)
        undockPauseCur = MyMath::mix((1 - u) * undockPause, undockPause, deviation);
    if (u > 0)
        switchToBottom = false;
    dockedState = false;
    undockProgress = 1 - u;
    undockCurTime = (1 - u) * undockTime;
    undockUpLength = MyMath::mix(undockInitialStrength * undockHDif, 0, 1 - u);
    targetTo = bestTargetProgressiveAbs;
    emergencyDown = false;
    lastUndockedAtLocal = posAbs - bestTargetProgressiveAbs;
    lastStepLen = Distance(lastDockedAtLocal, lastUndockedAtLocal);
}

// Old and new foot positions coincide, so the next tick measures no speed. The radius is set here
// because calcAbs limits its targets with it before renewing it.
void Step2::reset(const Vec3& pos, const Quat& rot)
{
    bodyPos = pos;
    bodyRot = rot;
    comfortRadius = maxLen * 0.5f * comfortRadiusRatio;
    const Vec3 v = rot * comfortPosRel + pos + additionalDisplacement;
    bestTargetConservativeAbs = bestTargetProgressiveAbs = bestTargetConservativeUnprojAbs2 = v;
    bestTargetConservativeUnprojAbs = v;
    posAbs = oldPosAbs = v;
    acceleration = speedAbs = {};
    airTime = 0;
    undockPauseCur = 0;
    // Values far past the end make the next undockTick treat the lift as finished.
    undockProgress = undockCurTime = longAgo;
    footOrientation = rot;
    MUtil::logEvent(fmt::format("reset ({}, {}, {})", pos.x, pos.y, pos.z), "reset");
}

// Aims in two stages: first targetDockR above the target, then, once horizontally within that
// distance and 30% through the lift, the same distance below it, so the foot meets the ground
// still moving.
void Step2::targetFill(P<Vec3>& pvec)
{
    curTarget = targetTo + Vec3(0, targetDockR, 0);
    const float across = Length(Horizontal(posAbs - targetTo));
    if ((across <= targetDockR || switchToBottom) && undockProgress >= 0.3f) {
        switchToBottom = true;
        curTarget = targetTo - Vec3(0, targetDockR, 0);
    }
    curTarget = EM::limit(curTarget, basisAbs, 1.5f * maxLen);
    // If canGoAir is set and the target is half a leg length below the comfort point, airParam is
    // 0.5: the foot aims midway between both and moves at a tenth of its speed.
    airParam = canGoAir ? MyMath::clamp((bestTargetConservativeUnprojAbs2.y - curTarget.y) / maxLen, 0, 1) : 0.0f;
    airTarget = EM::mix(curTarget, bestTargetConservativeUnprojAbs2, airParam);
    Vec3 d = airTarget - posAbs;
    if (Length(d) > 0.01f)
        d = Normalized(d);
    speedSlow = airParam > 0.1f ? 0.1f : 1.0f;
    calcTarget = Normalized(d + undockVec) * legSpeed * speedSlow;
    pvec.v = calcTarget;
}

// Lift and the pull towards the leg's base fade linearly. Halfway, with strength 3, leg speed 4
// and undockHDif 1, the lift is 0.375 and the pull 0.5.
void Step2::undockTick(float dt)
{
    undockCurTime += dt;
    undockProgress = undockCurTime / undockTime;
    if (undockProgress < 1) {
        undockUpLength = (1 - undockProgress) * undockInitialStrength / legSpeed * undockHDif;
    } else {
        undockProgress = 1;
        undockUpLength = 0;
    }
    undockVec =
        Vec3(0, undockUpLength, 0) + Normalized(basisAbs - posAbs) * (undockInitialStrength / 3) * (1 - undockProgress);
}

void AssetsGo2SSkeletonsV::cleanupNeuro(const std::vector<Step2*>& steps)
{
    for (Step2* step : steps) {
        step->affectedByProgress.clear();
        step->affectedByDeviation.clear();
        step->affectedByDir.clear();
    }
}

// Each entry sits on the leg whose state is read and points to the leg that is pushed. In flight a
// leg adds -1 at take-off, rising to -0.9 at full progress, to every other.
void AssetsGo2SSkeletonsV::fillNeuroSimple(const std::vector<Step2*>& steps, float affectSelf, float rewardOthers)
{
    cleanupNeuro(steps);
    for (Step2* a : steps) {
        for (Step2* b : steps) {
            if (b == a) {
                a->affectedByDeviation.push_back({a, 0, affectSelf, ""});
            } else {
                a->affectedByDeviation.push_back({b, 0, rewardOthers, ""});
                a->affectedByProgress.push_back({b, -1, 0.1f, ""});
            }
        }
    }
}

// Dividing by n keeps the summed push similar for different leg counts. With four legs and
// affectPare 8, a flying leg gives its own half 2, fading to 0, and the other half a constant -5.
// An odd count puts the extra leg in the second half.
void AssetsGo2SSkeletonsV::fillNeuroNPares2(const std::vector<Step2*>& steps, float affectPare)
{
    cleanupNeuro(steps);
    const int n = int(steps.size());
    const int half = n / 2;
    for (Step2* leg : steps)
        leg->affectedByDeviation.push_back({leg, 0, 2, "self"});
    for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n; ++b) {
            if (a == b)
                continue;
            Step2* A = steps[std::size_t(a)];
            Step2* B = steps[std::size_t(b)];
            A->affectedByDeviation.push_back({B, 0, 8.0f / float(n), fmt::format("devFrom{}", a)});
            if ((a < half) == (b < half))
                A->affectedByProgress.push_back({B, affectPare / float(n), -affectPare / float(n), "progressPare"});
            else
                A->affectedByProgress.push_back({B, -20.0f / float(n), 0, fmt::format("progressFrom{}", a)});
        }
    }
}

void AssetsGo2SSkeletonsV::fillNeuro2(const std::vector<Step2*>& steps)
{
    cleanupNeuro(steps);
    if (steps.size() != 2)
        return;
    for (int i = 0; i < 2; ++i) {
        Step2* self = steps[std::size_t(i)];
        Step2* other = steps[std::size_t(1 - i)];
        self->affectedByDeviation.push_back({self, 0, 2, "self"});
        self->affectedByDeviation.push_back({other, 0, 2, fmt::format("devFrom{}", i)});
        self->affectedByProgress.push_back({other, -1, 0.1f, fmt::format("progressFrom{}", i)});
    }
}

void AssetsGo2SSkeletonsV::fillNeuroNPares(const std::vector<Step2*>& steps, float affectPare)
{
    cleanupNeuro(steps);
    const int n = int(steps.size());
    for (int a = 0; a < n; ++a) {
        Step2* A = steps[std::size_t(a)];
        A->affectedByDeviation.push_back({A, 0, 2, "self"});
        // Pairs are 0 with 1, 2 with 3 and so on; with an odd count the last leg's partner index
        // matches no leg.
        const int pare = a % 2 == 0 ? a + 1 : a - 1;
        for (int b = 0; b < n; ++b) {
            if (a == b)
                continue;
            Step2* B = steps[std::size_t(b)];
            A->affectedByDeviation.push_back({B, 0, 8.0f / float(n), fmt::format("devFrom{}", a)});
            if (b == pare)
                A->affectedByProgress.push_back({B, affectPare / float(n), -affectPare / float(n), "progressPare"});
            else
                A->affectedByProgress.push_back({B, -20.0f / float(n), 0, fmt::format("progressFrom{}", a)});
        }
    }
}

// Sorts a copy of the pointers by falling urgency; legs with equal urgency keep their order.
std::vector<Step2*> MUtil2::tempSort(const std::vector<Step2*>& legs)
{
    std::vector<Step2*> sorted = legs;
    std::ranges::stable_sort(sorted, [](Step2* a, Step2* b) { return a->fromAbove > b->fromAbove; });
    return sorted;
}

void StridaStep2::OnValidate()
{
    if (const SceneObject* parent = Object().Parent())
        step.reset(parent->Position(), parent->Rotation());
}

} // namespace vorrel::strida

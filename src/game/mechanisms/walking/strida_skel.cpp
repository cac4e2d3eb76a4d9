/*
 * Solves limbs: from a base pose and a foot target it finds the joints between and poses one bone
 * per segment. A tick refreshes stale data, takes the target, lets the subclass solve its
 * structure in `tickStructure()`, then updates the bone frames and copies them to geometry and
 * children. Joints and bone frames share point objects wired in the constructors, so a solved
 * point reaches its users without copying. Later code must write into those points and not replace
 * them. Segment lengths reach the joints through `updateData()`, which runs when `needsUpdate` is
 * set.
 */
#include "game/mechanisms/walking/strida_skel.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/mechanisms/walking/extension_methods.h"
#include "game/mechanisms/walking/mutil.h"

namespace vorrel::strida {
namespace {

using EM = ExtensionMethods;

/// Limbs tick after the walking engine, which runs at order 0.
constexpr int limbOrder = 20;

/// How far inside its reach a rotating elbow stays, so that its knee never locks straight.
constexpr float elbowReachShare = 0.99f;

/// A limb shorter than this share of the difference of its segments would fold onto itself.
constexpr float foldMargin = 1.1f;

/// A ragdoll capsule is this much thinner than it is long.
constexpr float capsuleSlimness = 0.2f;

} // namespace

StridaSkelBase::StridaSkelBase()
{
    executionOrder = 1;
    MUtil::logEvent("StridaSkelBase", "constructor");
}

void StridaSkelBase::setTarget(const Vec3& pos, const Quat& rot)
{
    targetPos = pos;
    targetRot = rot;
    // Counts as reached until a limit is applied.
    limitedResultTarget = pos;
}

void StridaSkelBase::updateLimitedResult()
{
    // Limits only the far end; the lower bound is 0 here, not `minLen`.
    limitedResultTarget = useLimits ? EM::clampAround(targetPos, Object().Position(), 0, maxLen) : targetPos;
}

void StridaSkelBase::setForNoTarget()
{
    // The resting target is given in the parent's space, so it moves with the parent. Without a
    // parent the same values are taken as world values.
    if (const SceneObject* parent = Object().Parent())
        setTarget(parent->TransformPoint(targetPosRel), parent->Rotation() * targetRotRel);
    else
        setTarget(targetPosRel, targetRotRel);
}

void StridaSkelBase::checkNeeds()
{
    // Data before reset, because a reset of a limb with bones runs a whole tick and needs the
    // current lengths.
    if (needsUpdate)
        updateData();
    if (needsReset)
        reset();
}

void StridaSkelBase::tick(float)
{
    checkNeeds();
    if (target)
        setTarget(target->Position(), target->Rotation());
}

void StridaSkelBase::OnValidate()
{
    // Only raises the flag; the work waits for the next tick.
    needsUpdate = true;
    OrderedComponent::OnValidate();
}

StridaSkelWithBones::StridaSkelWithBones()
{
    // Replaces the order 1 that the base constructor has just set.
    executionOrder = limbOrder;
}

void StridaSkelWithBones::reset()
{
    // Cleared first: the tick below calls `checkNeeds()`, which would otherwise reset again
    // without end.
    needsReset = false;
    tick(1);
}

void StridaSkelWithBones::tick(float dt)
{
    // Cleared here because the structures only add errors to it with `|=`.
    isInError = false;
    basePos = Object().Position();
    baseRot = Object().Rotation();
    cachedLocalPos = Object().LocalPosition();
    cachedLocalRot = Object().LocalRotation();
    StridaSkelBase::tick(dt);
    tickStructure(dt);
    // The frames are built from the points that `tickStructure()` has just solved, so they must
    // follow it and precede both copies.
    for (Bone& bone : bones)
        bone.origin->tick();
    copyTransforms();
    copyChildrenTransformsDeltless();
}

void StridaSkelWithBones::copyTransforms()
{
    // `transition` runs from 0, where the geometry takes the solved pose, to 1, where it is left
    // to whatever else poses it.
    if (transition == 1)
        return;
    for (Bone& bone : bones) {
        if (transition == 0)
            bone.copy();
        else
            bone.copy(bone.attachedGeometry, transition);
    }
}

// Records how the geometry sits relative to its bones at this moment. The delta lists must already
// have the geometry's size, which `updateBones()` sees to, and the bones themselves take the new
// deltas at the next `updateBones()`.
void StridaSkelWithBones::updateDeltas()
{
    for (std::size_t i = 0; i < bones.size() && i < bonesGeometry.size(); ++i) {
        SceneObject* geometry = bonesGeometry[i];
        if (!geometry)
            continue;
        OriginBase& origin = *bones[i].origin;
        origin.tick();
        // Turned into the bone's frame, so the offset follows the bone. An unturned bone at x = 1
        // with geometry at x = 3 stores (2, 0, 0).
        bonesDeltaPos[i] = Inverse(origin.getRot()) * (geometry->Position() - origin.getPos());
        bonesDeltaRot[i] = EM::rotSub(geometry->Rotation(), origin.getRot());
    }
}

// Child i belongs to bone i, so the order of the children matters. They get the bare bone pose,
// without the geometry deltas.
void StridaSkelWithBones::copyChildrenTransformsDeltless()
{
    const auto& children = Object().Children();
    for (std::size_t i = 0; i < bones.size() && i < children.size(); ++i)
        children[i]->SetPose(bones[i].origin->getPos(), bones[i].origin->getRot());
}

void StridaSkelWithBones::updateBones()
{
    // Resizing keeps the deltas already recorded, and makes the indexing below valid.
    bonesDeltaPos.resize(bonesGeometry.size());
    bonesDeltaRot.resize(bonesGeometry.size());
    for (std::size_t i = 0; i < bones.size() && i < bonesGeometry.size(); ++i) {
        bones[i].attachedGeometry = bonesGeometry[i];
        bones[i].deltaPos = bonesDeltaPos[i];
        bones[i].deltaRot = bonesDeltaRot[i];
    }
}

// Turns the foot target into an ankle target and publishes it to the joints through
// `sharedTarget`.
Vec3 StridaSkelWithBones::placeAnkle(const PV& sharedTarget, float footPlatformHeight)
{
    // The ankle stands off along the foot's own up direction, so a tilted foot shifts it sideways
    // as well.
    const Vec3 lift = targetRot * Vec3(0, footPlatformHeight, 0);
    Vec3 ankle = targetPos + lift;
    // The ankle is clamped rather than the sole, since the segments end there.
    if (useLimits)
        ankle = EM::clampAround(ankle, basePos, minLen, maxLen);
    sharedTarget->v = ankle;
    // Taking the lift off again gives the sole's position after limiting.
    limitedResultTarget = ankle - lift;
    // Share of the full reach in use: 1.5 m of 2 m gives 0.75. Without limits it can pass 1.
    comfort = Distance(ankle, basePos) / maxLen;
    return ankle;
}

// The geometry of bone i comes first, then the child at the same index; null when there is
// neither.
SceneObject* StridaSkelWithBones::partOf(std::size_t i) const
{
    if (i < bonesGeometry.size() && bonesGeometry[i])
        return bonesGeometry[i];
    const auto& children = Object().Children();
    return i < children.size() ? children[i] : nullptr;
}

// Walks the bones in list order and hinges each part to the one found before it. A bone without a
// part is skipped, so its neighbours are joined directly, and the first part gets no hinge.
// Existing components are reused, so a second call does not double them.
void StridaSkelWithBones::createRagdoll()
{
    SceneObject* previous = nullptr;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        SceneObject* part = partOf(i);
        if (!part)
            continue;
        OriginBase& origin = *bones[i].origin;
        origin.tick();
        // The capsule comes before the hinge because it also adds the rigid body that the hinge
        // connects.
        createCapsule(*part, origin.getRot() * Vec3(1, 0, 0), bones[i].r);
        if (previous)
            connectToParentHingeJoint(*part, *previous);
        previous = part;
    }
}

// Fits a capsule to the part's local axis closest to the bone, and shifts it half its length so
// that it starts at the part's origin. A local direction of (0.1, -0.9, 0.2) with length 2 picks
// Y, a radius of 0.4 and a centre 1 m down that axis.
void StridaSkelWithBones::createCapsule(SceneObject& part, const Vec3& towardsBone, float length)
{
    part.GetOrAdd<Rigidbody>();
    auto& capsule = part.GetOrAdd<CapsuleCollider>();
    const Vec3 local = Inverse(part.Rotation()) * towardsBone;
    const Vec3 size = glm::abs(local);
    int along = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    capsule.along = CapsuleCollider::Axis(along);
    // A length of 0 would leave a capsule without size, so 1 stands in.
    capsule.height = length == 0 ? 1.0f : length;
    capsule.radius = capsuleSlimness * capsule.height;
    Vec3 centre;
    centre[along] = (local[along] < 0 ? -0.5f : 0.5f) * capsule.height;
    capsule.centre = centre;
}

// Unlike `createCapsule()`, takes X as the axis without looking at the bone and leaves the centre
// alone.
void StridaSkelWithBones::createCapsule2(SceneObject& part, float length)
{
    part.GetOrAdd<Rigidbody>();
    auto& capsule = part.GetOrAdd<CapsuleCollider>();
    capsule.along = CapsuleCollider::Axis::X;
    capsule.height = length == 0 ? 1.0f : length;
    capsule.radius = capsuleSlimness * capsule.height;
}

void StridaSkelWithBones::connectToParentHingeJoint(SceneObject& part, SceneObject& parentPart)
{
    auto& hinge = part.GetOrAdd<HingeJoint>();
    hinge.hingeAxis = axis::forward;
    hinge.Connect(parentPart.Get<Rigidbody>());
}

void StridaSkelWithBones::connectToParentCharacterJoint(SceneObject& part, SceneObject& parentPart)
{
    part.GetOrAdd<SwingJoint>().Connect(parentPart.Get<Rigidbody>());
}

namespace {

/// A segment's frame: X from one point to the other, the limb plane's normal as Z.
std::shared_ptr<OriginGlobalVectorP> Segment(const PV& from, const PV& to, const PV& planeNormal)
{
    auto origin = std::make_shared<OriginGlobalVectorP>(from, to, false, planeNormal, true);
    origin->setXz();
    return origin;
}

} // namespace

StridaSkelLimb1::StridaSkelLimb1()
{
    rotJoint.basisAbs = NewPV();
    rotJoint.targetAbs = NewPV();
    // Both joints work on the same base and target, and the plane normal that `rotJoint` finds is
    // the one in which the elbow bends.
    elbowJoint.basisAbs = rotJoint.basisAbs;
    elbowJoint.targetAbs = rotJoint.targetAbs;
    elbowJoint.normalAbs = rotJoint.resultAbs;
    bones.emplace_back(Segment(rotJoint.basisAbs, elbowJoint.resultAbs, rotJoint.resultAbs), r1);
    bones.emplace_back(Segment(elbowJoint.resultAbs, rotJoint.targetAbs, rotJoint.resultAbs), r2);
    bones.emplace_back(foot, footPlatformHeight);
    bonesGeometry.resize(3);
}

void StridaSkelLimb1::updateData()
{
    StridaSkelBase::updateData();
    rotJoint.axisRel = Normalized(rotJoint.axisRel);
    rotJoint.secondaryAxisRel = Normalized(rotJoint.secondaryAxisRel);
    elbowJoint.radius1 = r1;
    elbowJoint.radius2 = r2;
    bones[0].r = r1;
    bones[1].r = r2;
    bones[2].r = footPlatformHeight;
    // Lengths 1 and 0.8 give a reach from 0.22 to 1.8; with equal segments the lower limit is 0.
    minLen = std::fabs(r1 - r2) * foldMargin;
    maxLen = r1 + r2;
    updateBones();
}

void StridaSkelLimb1::tickStructure(float dt)
{
    const Vec3 ankle = placeAnkle(rotJoint.targetAbs, footPlatformHeight);
    rotJoint.basisAbs->v = basePos;
    rotJoint.calcAbs(dt, basePos, baseRot);
    // Must run before the elbow, which reads the normal this tick produces.
    rotJoint.tick(dt);
    elbowJoint.tick(dt);
    elbow = elbowJoint.resultAbs->v;
    // The limited ankle less the lift: the foot stays attached to the leg even when the target is
    // out of reach.
    foot->pos->v = ankle - targetRot * Vec3(0, footPlatformHeight, 0);
    foot->rot->v = targetRot;
    isInError |= elbowJoint.isInError;
}

// Three segments need two elbows. An invisible two-segment limb first finds a virtual knee, which
// fixes one real elbow; the visible joint then solves the other.
StridaSkelLimb2::StridaSkelLimb2()
{
    rotJoint.basisAbs = NewPV();
    rotJoint.targetAbs = NewPV();
    invisibleElbowJoint.basisAbs = rotJoint.basisAbs;
    invisibleElbowJoint.targetAbs = rotJoint.targetAbs;
    invisibleElbowJoint.normalAbs = rotJoint.resultAbs;
    // Points of its own, because `style` decides which end of the limb this joint spans.
    visibleElbowJoint.basisAbs = NewPV();
    visibleElbowJoint.targetAbs = NewPV();
    visibleElbowJoint.normalAbs = NewPV();
    bones.emplace_back(Segment(rotJoint.basisAbs, elbowAbs1, rotJoint.resultAbs), rA);
    bones.emplace_back(Segment(elbowAbs1, elbowAbs2, rotJoint.resultAbs), rB);
    bones.emplace_back(Segment(elbowAbs2, rotJoint.targetAbs, rotJoint.resultAbs), rC);
    bones.emplace_back(foot, footPlatformHeight);
    bonesGeometry.resize(4);
}

void StridaSkelLimb2::updateData()
{
    StridaSkelBase::updateData();
    rotJoint.axisRel = Normalized(rotJoint.axisRel);
    rotJoint.secondaryAxisRel = Normalized(rotJoint.secondaryAxisRel);
    maxLen = rA + rB + rC;
    // Splits the middle segment between the two halves of the invisible limb, and the total stays
    // `maxLen`. With rA = 1, rB = 0.8, rC = 0.6 and `styleRatio` 0.25, r1 and r2 are both 1.2 with
    // `style`, and 1.6 and 0.8 without it. `minLen` is then 0 or 0.88.
    if (style) {
        r1 = rA + styleRatio * rB;
        r2 = maxLen - r1;
        visibleElbowJoint.radius1 = rB;
        visibleElbowJoint.radius2 = rC;
    } else {
        r2 = rC + styleRatio * rB;
        r1 = maxLen - r2;
        visibleElbowJoint.radius1 = rA;
        visibleElbowJoint.radius2 = rB;
    }
    minLen = std::fabs(r1 - r2) * foldMargin;
    invisibleElbowJoint.radius1 = r1;
    invisibleElbowJoint.radius2 = r2;
    bones[0].r = rA;
    bones[1].r = rB;
    bones[2].r = rC;
    bones[3].r = footPlatformHeight;
    updateBones();
}

void StridaSkelLimb2::tickStructure(float dt)
{
    const Vec3 ankle = placeAnkle(rotJoint.targetAbs, footPlatformHeight);
    rotJoint.basisAbs->v = basePos;
    rotJoint.calcAbs(dt, basePos, baseRot);
    rotJoint.tick(dt);
    invisibleElbowJoint.tick(dt);
    const Vec3 virtualKnee = invisibleElbowJoint.resultAbs->v;
    // A negated normal bends the second elbow to the other side.
    visibleElbowJoint.normalAbs->v = z ? -rotJoint.resultAbs->v : rotJoint.resultAbs->v;
    // With `style` the first segment lies along the line from base to virtual knee, and the
    // visible joint closes the gap to the ankle with rB and rC. Without it the last segment lies
    // along the line from ankle to virtual knee, and the joint closes the gap to the base with rA
    // and rB.
    if (style) {
        elbowAbs1->v = EM::mix(basePos, virtualKnee, rA / r1);
        visibleElbowJoint.basisAbs->v = elbowAbs1->v;
        visibleElbowJoint.targetAbs->v = ankle;
        visibleElbowJoint.tick(dt);
        elbowAbs2->v = visibleElbowJoint.resultAbs->v;
    } else {
        elbowAbs2->v = EM::mix(ankle, virtualKnee, rC / r2);
        visibleElbowJoint.basisAbs->v = basePos;
        visibleElbowJoint.targetAbs->v = elbowAbs2->v;
        visibleElbowJoint.tick(dt);
        elbowAbs1->v = visibleElbowJoint.resultAbs->v;
    }
    elbow1 = elbowAbs1->v;
    elbow2 = elbowAbs2->v;
    foot->pos->v = ankle - targetRot * Vec3(0, footPlatformHeight, 0);
    foot->rot->v = targetRot;
    isInError |= invisibleElbowJoint.isInError || visibleElbowJoint.isInError;
}

StridaSkelRotating::StridaSkelRotating()
{
    rotationJoint.basisAbs = NewPV();
    rotationJoint.targetAbs = NewPV();
}

void StridaSkelRotating::addSegment(const PV& from, const PV& to, float radius)
{
    bones.emplace_back(Segment(from, to, rotationJoint.resultAbs), radius);
}

// Common first step of the rotating limbs: limits the target and finds the plane's normal, which
// the elbow joints and segments read afterwards. `lowest` also becomes `minLen`, so that value is
// rewritten every tick.
Vec3 StridaSkelRotating::solvePlane(float dt, float lowest)
{
    minLen = lowest;
    const Vec3 clamped = useLimits ? EM::clampAround(targetPos, basePos, lowest, maxLen) : targetPos;
    rotationJoint.basisAbs->v = basePos;
    rotationJoint.targetAbs->v = clamped;
    rotationJoint.calcAbs(dt, basePos, baseRot);
    rotationJoint.tick(dt);
    comfort = Distance(clamped, basePos) / maxLen;
    limitedResultTarget = clamped;
    return clamped;
}

StridaSkelRotElbow::StridaSkelRotElbow()
{
    elbowJoint.basisAbs = rotationJoint.basisAbs;
    elbowJoint.targetAbs = rotationJoint.targetAbs;
    elbowJoint.normalAbs = rotationJoint.resultAbs;
    addSegment(rotationJoint.basisAbs, elbowJoint.resultAbs, r1);
    addSegment(elbowJoint.resultAbs, rotationJoint.targetAbs, r2);
    bonesGeometry.resize(2);
}

void StridaSkelRotElbow::updateData()
{
    StridaSkelBase::updateData();
    rotationJoint.axisRel = Normalized(normalRel);
    elbowJoint.radius1 = r1;
    elbowJoint.radius2 = r2;
    bones[0].r = r1;
    bones[1].r = r2;
    // Two segments of 1 m reach 1.98 m.
    maxLen = (r1 + r2) * elbowReachShare;
    updateBones();
}

void StridaSkelRotElbow::tickStructure(float dt)
{
    solvePlane(dt, std::fabs(r1 - r2));
    elbowJoint.tick(dt);
    elbowAbs = elbowJoint.resultAbs->v;
    isInError |= elbowJoint.isInError;
}

// Two bones on one line, facing each other from base and target, so they slide together and apart
// as the distance changes.
StridaSkelRotHydraulic::StridaSkelRotHydraulic()
{
    addSegment(rotationJoint.basisAbs, rotationJoint.targetAbs, 1);
    addSegment(rotationJoint.targetAbs, rotationJoint.basisAbs, 1);
    bonesGeometry.resize(2);
}

void StridaSkelRotHydraulic::updateData()
{
    StridaSkelBase::updateData();
    rotationJoint.axisRel = Normalized(normalRel);
    maxLen = r1 + r2;
    updateBones();
}

void StridaSkelRotHydraulic::tickStructure(float dt)
{
    // The shortest length is that of the longer part, the greatest the sum of both: 1 and 0.7 give
    // 1 to 1.7.
    solvePlane(dt, std::max(r1, r2));
}

StridaSkelRotSushi::StridaSkelRotSushi()
{
    elbowJoint.basisAbs = rotationJoint.basisAbs;
    elbowJoint.targetAbs = rotationJoint.targetAbs;
    elbowJoint.normalAbs = rotationJoint.resultAbs;
    addSegment(rotationJoint.basisAbs, elbowJoint.resultAbs, r1);
    // Runs from the target back to the elbow, so this bone's origin sits at the target.
    addSegment(rotationJoint.targetAbs, elbowJoint.resultAbs, r2);
    bonesGeometry.resize(2);
}

void StridaSkelRotSushi::updateData()
{
    StridaSkelBase::updateData();
    elbowJoint.radius1 = r1;
    bones[0].r = r1;
    bones[1].r = r2;
    // The distance at which both lengths meet at a right angle: 3 and 4 give 5. The lower limit
    // for the same lengths is 3.3, from `r1` alone.
    maxLen = std::sqrt(r1 * r1 + r2 * r2);
    updateBones();
}

void StridaSkelRotSushi::tickStructure(float dt)
{
    solvePlane(dt, r1 * foldMargin);
    elbowJoint.tick(dt);
    elbowAbs = elbowJoint.resultAbs->v;
}

StridaSkelSimplestTarget::StridaSkelSimplestTarget()
{
    bones.emplace_back(origin, 1);
    bonesGeometry.resize(1);
}

void StridaSkelSimplestTarget::updateData()
{
    StridaSkelBase::updateData();
    updateBones();
}

void StridaSkelSimplestTarget::tickStructure(float)
{
    // Limited whatever `useLimits` says.
    const Vec3 point = EM::clampAround(targetPos, basePos, minLen, maxLen);
    origin->pos->v = point;
    origin->rot->v = targetRot;
    comfort = Distance(point, basePos) / maxLen;
    limitedResultTarget = point;
}

StridaTransformConnector::StridaTransformConnector()
{
    bones.emplace_back(origin, 1);
    bonesGeometry.resize(1);
}

void StridaTransformConnector::updateData()
{
    StridaSkelBase::updateData();
    updateBones();
}

void StridaTransformConnector::tickStructure(float)
{
    // Ignores the target: the bone takes the object's own pose, and attached geometry follows it.
    origin->pos->v = basePos;
    origin->rot->v = baseRot;
}

} // namespace vorrel::strida

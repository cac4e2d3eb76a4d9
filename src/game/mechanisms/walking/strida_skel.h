#pragma once

#include "game/mechanisms/walking/ordered_tick.h"
#include "game/mechanisms/walking/origins.h"

#include <memory>
#include <vector>

namespace vorrel::strida {

/// Turns a wanted foot pose into a limb pose: clamps the target to the limb's reach, solves its joints and says how
/// stretched it is. The walking engine owns one per leg; on its own it follows `target`.
class StridaSkelBase : public OrderedComponent {
public:
    StridaSkelBase();

    Ref<SceneObject> target; ///< Optional: its pose is the target every frame.
    float minLen = 0;
    float maxLen = 1;
    float comfort = 0; ///< Distance of the solved target from the base over maxLen.
    Vec3 limitedResultTarget;
    bool useLimits = true;
    Vec3 targetPos;
    Quat targetRot;
    Vec3 targetPosRel{1, 0, 0};
    Quat targetRotRel;
    bool needsUpdate = true;
    bool needsReset = true;

    virtual void updateLimitedResult();
    virtual void setTarget(const Vec3& pos, const Quat& rot);
    virtual void updateData() { needsUpdate = false; }
    virtual void reset() { needsReset = false; }

    void setForNoTarget();
    void checkNeeds();
    void tick(float dt) override;
    void OnValidate() override;
};

/// A limb of segments, each with a frame that a visible part follows.
class StridaSkelWithBones : public StridaSkelBase {
public:
    StridaSkelWithBones();

    std::vector<Bone> bones;
    std::vector<SceneObject*> bonesGeometry; ///< May hold empty entries.
    std::vector<Vec3> bonesDeltaPos;
    std::vector<Quat> bonesDeltaRot;
    /// 0: parts follow the bones; 1: parts are left alone (ragdoll); between: a blend.
    float transition = 0;
    bool isInError = false;
    Vec3 basePos;
    Quat baseRot;
    Vec3 cachedLocalPos;
    Quat cachedLocalRot;
    std::vector<Vec3> wanteds;
    bool canExpectExternalChange = false;

    virtual void tickStructure(float dt) = 0;
    /// Gives each found part a capsule and a body and hinges it to the one before.
    virtual void createRagdoll();
    virtual bool canBeSolved() { return false; }

    void reset() override;
    void tick(float dt) override;
    void copyTransforms();
    /// Captures each part's pose in its bone's frame.
    void updateDeltas();
    void copyChildrenTransformsDeltless();
    void updateBones();

protected:
    SceneObject* partOf(std::size_t i) const;
    static void createCapsule(SceneObject& part, const Vec3& towardsBone, float length);
    static void connectToParentHingeJoint(SceneObject& part, SceneObject& parentPart);
    static void connectToParentCharacterJoint(SceneObject& part, SceneObject& parentPart);
    static void createCapsule2(SceneObject& part, float length);

    /// The foot's ankle with the clamp of the two-segment and three-segment legs; also sets comfort.
    Vec3 placeAnkle(const PV& sharedTarget, float footPlatformHeight);
};

/// A thigh, a shin and a foot platform.
class StridaSkelLimb1 : public StridaSkelWithBones {
public:
    StridaSkelLimb1();

    float r1 = 1;
    float r2 = 1;
    float footPlatformHeight = 0.4f;
    JunctionSimpleSpider rotJoint;
    JunctionElbow elbowJoint;
    Vec3 elbow; ///< The knee.

    void updateData() override;
    void tickStructure(float dt) override;

private:
    std::shared_ptr<OriginRotPosP> foot = std::make_shared<OriginRotPosP>();
};

/// Three visible segments and a foot, with the middle one split at `styleRatio`.
class StridaSkelLimb2 : public StridaSkelWithBones {
public:
    StridaSkelLimb2();

    float rA = 1;
    float rB = 1;
    float rC = 1;
    float styleRatio = 0.5f;
    bool style = true;
    bool z = true; ///< Reverses the visible elbow's normal.
    float footPlatformHeight = 0.4f;
    JunctionSimpleSpider rotJoint;
    JunctionElbow invisibleElbowJoint;
    JunctionElbow visibleElbowJoint;
    PV elbowAbs1 = NewPV();
    PV elbowAbs2 = NewPV();
    Vec3 elbow1;
    Vec3 elbow2;

    void updateData() override;
    void tickStructure(float dt) override;

private:
    float r1 = 1;
    float r2 = 1;
    std::shared_ptr<OriginRotPosP> foot = std::make_shared<OriginRotPosP>();
};

/// Limbs that turn their plane towards the target, with no foot platform.
class StridaSkelRotating : public StridaSkelWithBones {
public:
    JunctionSimpleSpider rotationJoint;

protected:
    StridaSkelRotating();

    /// Clamps the target, runs the spider and returns the clamped target.
    Vec3 solvePlane(float dt, float lowest);
    void addSegment(const PV& from, const PV& to, float radius);
};

/// Two segments whose plane turns towards the target.
class StridaSkelRotElbow : public StridaSkelRotating {
public:
    StridaSkelRotElbow();

    Vec3 normalRel{0, 1, 0};
    float r1 = 1;
    float r2 = 1;
    JunctionElbow elbowJoint;
    Vec3 elbowAbs;

    void updateData() override;
    void tickStructure(float dt) override;
};

/// A cylinder and a piston between base and target.
class StridaSkelRotHydraulic : public StridaSkelRotating {
public:
    StridaSkelRotHydraulic();

    float r1 = 1;
    float r2 = 1;
    Vec3 normalRel{0, 1, 0};

    void updateData() override;
    void tickStructure(float dt) override;
};

/// A segment to the tangent point of a circle and a segment from the target to it.
class StridaSkelRotSushi : public StridaSkelRotating {
public:
    StridaSkelRotSushi();

    float r1 = 1;
    float r2 = 1;
    JunctionSushi elbowJoint;
    Vec3 elbowAbs;

    void updateData() override;
    void tickStructure(float dt) override;
};

/// One bone at the clamped target.
class StridaSkelSimplestTarget : public StridaSkelWithBones {
public:
    StridaSkelSimplestTarget();

    std::shared_ptr<OriginRotPosP> origin = std::make_shared<OriginRotPosP>();

    void updateData() override;
    void tickStructure(float dt) override;
};

/// One bone at the own object.
class StridaTransformConnector : public StridaSkelWithBones {
public:
    StridaTransformConnector();

    std::shared_ptr<OriginRotPosP> origin = std::make_shared<OriginRotPosP>();

    void updateData() override;
    void tickStructure(float dt) override;
};

} // namespace vorrel::strida

#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"

namespace vorrel {

/// One body of a Puppet, on that body's object, and its tie to a bone.
class PuppetLimb : public Component {
public:
    Ref<Rigidbody> body;
    Ref<Collider> collider;
    Ref<Joint> joint; ///< None for the pelvis.

    /// The bone must be in its place in the skeleton.
    void Bind(SceneObject& skeletonBone);
    bool IsFor(std::string_view boneName) const { return bone && bone->name == boneName; }

    /// Puts the body's object on the bone, while it is out of the simulation.
    void MoveToBone();
    void MatchBoneScale();

    /// A limb that is not limp has neither weight nor a joint: it is steered.
    void JoinSimulation(bool isLimp);
    void LeaveSimulation();

    /// Sends the body to its bone within the coming step. False when it has been left too far behind for that.
    [[nodiscard]] bool Steer();

    /// The momentum that loose bodies and forces have given it since it was steered.
    Vec3 Disturbance() const;

    /// What it was sent off with in this step, or its velocity when it was not steered.
    Vec3 SteeredVelocity() const;

    /// Takes note of the body's pose, for Map.
    void Sample();

    /// Turns the bone part of the way to the last sample; the pelvis bone moves there too.
    void Map(float weight);

    /// Gives the bone back the pose that it had before Map, unless something has posed it since.
    void Unmap();

protected:
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

private:
    struct BonePose {
        Vec3 position;
        Quat rotation;
    };

    bool HasBone() const { return bone && boneParent && bone->Parent() == boneParent.Get(); }

    /// What the bone has, unless that is still what Map gave it.
    void NoteAnimatedPose();

    Ref<SceneObject> bone;
    Ref<SceneObject> boneParent;
    BonePose sample; ///< Of the pelvis in the world, of any other limb relative to the bone's parent.
    BonePose animated;
    std::optional<BonePose> mapped;
    std::optional<Vec3> steeredVelocity; ///< Dropped when something fixed gets in the way.
};

} // namespace vorrel

/*
 * Builds a puppet limb by limb from a description. AddLimb finds the bone and the parent's body,
 * places a new object on the bone and gives it a body, a collider and, below the pelvis, a joint.
 * Parents are looked up among the limbs already built, so the description has to list them before
 * their children. Limbs are left out of the simulation until the puppet starts them.
 */
#include "kits/puppet/build_puppet.h"

#include "kits/puppet/puppet_limb.h"

#include <stdexcept>

namespace vorrel {
namespace {

constexpr float drag = 0.05f;
constexpr float angularDrag = 1.0f;
constexpr float greatestSpin = 25.0f;
constexpr float greatestJointGap = 0.06f;

/// Joint friction in newton-metres for each kilogram of the limb: too little to hold it out, enough to bring it to
/// rest.
constexpr float stiffness = 0.25f;

Collider& AddShape(SceneObject& object, const LimbShape& shape)
{
    if (shape.kind == LimbShape::Kind::Box) {
        auto& box = object.Add<BoxCollider>();
        box.size = shape.reach * 2.0f;
        return box;
    }
    if (shape.kind == LimbShape::Kind::Sphere) {
        auto& sphere = object.Add<SphereCollider>();
        sphere.radius = shape.radius;
        return sphere;
    }
    auto& capsule = object.Add<CapsuleCollider>();
    capsule.radius = shape.radius;
    // The height spans the round ends: a reach of 0.2 and a radius of 0.05 give 0.5.
    capsule.height = 2.0f * (Length(shape.reach) + shape.radius);
    capsule.tilt = FromToRotation(axis::up, shape.reach);
    return capsule;
}

Rigidbody& AddBody(SceneObject& object, float mass)
{
    auto& body = object.Add<Rigidbody>();
    body.SetMass(mass);
    body.SetDrag(drag, angularDrag);
    body.SetMaxAngularSpeed(greatestSpin);
    return body;
}

Joint& AddJoint(SceneObject& object, const LimbDescription& description, Rigidbody& parent)
{
    auto& joint = object.Add<SwingJoint>();
    // The shape's centre, seen from the bone's origin, points along the limb, so the twist turns
    // about its length.
    joint.twistAxis = description.shape.centre;
    joint.swingLimit = description.swingLimit;
    joint.twistLimit = description.twistLimit;
    joint.damping = stiffness * description.mass;
    joint.maxSeparation = greatestJointGap;
    // The current pose becomes the joint's rest, so both limbs must already stand on their bones
    // in the rest pose.
    joint.restRotation = Inverse(parent.Object().Rotation()) * object.Rotation();
    joint.Connect(&parent);
    return joint;
}

PuppetLimb& AddLimb(Puppet& puppet, const LimbDescription& description, Layer layer)
{
    SceneObject* bone = puppet.skeleton->FindChild(description.bone);
    Rigidbody* parent = puppet.Limb(description.parent);
    // Only the first limb may go without a parent. The check comes before AddChild, so a limb that
    // fails leaves no object behind.
    if (!bone || (!parent && !puppet.limbs.empty()))
        throw std::invalid_argument("the ragdoll limb \"" + description.bone + "\" lacks its bone or its parent");

    SceneObject& object = puppet.Object().AddChild(description.bone + " Limb");
    object.SetLayer(layer);
    auto& limb = object.Add<PuppetLimb>();
    // Puts the object on its bone, which has to happen before AddJoint reads its rotation.
    limb.Bind(*bone);
    limb.body = AddBody(object, description.mass);
    limb.collider = AddShape(object, description.shape);
    limb.collider->centre = description.shape.centre;
    if (parent)
        limb.joint = AddJoint(object, description, *parent);
    limb.LeaveSimulation();
    return limb;
}

} // namespace

Puppet& BuildPuppet(SceneObject& holder, SceneObject& skeleton, const RagdollDescription& description, Layer layer)
{
    if (description.limbs.empty())
        throw std::invalid_argument("a ragdoll needs a pelvis");
    auto& puppet = holder.Add<Puppet>();
    puppet.skeleton = skeleton;
    std::vector<Rigidbody*> jointed;
    for (const LimbDescription& limbDescription : description.limbs) {
        // AddLimb runs before the list grows, so it finds the list empty for the pelvis and
        // holding just the earlier limbs for the others.
        const Ref<PuppetLimb> limb = puppet.limbs.emplace_back(AddLimb(puppet, limbDescription, layer));
        if (limb->joint)
            jointed.push_back(limb->body.Get());
    }
    puppet.Pelvis().LeadFigure(jointed);
    return puppet;
}

} // namespace vorrel

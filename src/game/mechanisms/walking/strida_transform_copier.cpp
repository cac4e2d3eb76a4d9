/*
 * Keeps `target` at a stored offset from the own object by rewriting its pose on each tick.
 * updateDeltas captures that offset, so call it while the two stand as they should.
 */
#include "game/mechanisms/walking/strida_transform_copier.h"

#include "game/mechanisms/walking/extension_methods.h"

namespace vorrel::strida {
namespace {

using EM = ExtensionMethods;

constexpr int copierOrder = 10;

} // namespace

StridaTransformCopier::StridaTransformCopier()
{
    executionOrder = copierOrder;
}

void StridaTransformCopier::tick(float)
{
    if (target)
        copyTransforms();
}

void StridaTransformCopier::copyTransforms()
{
    // Exactly 1 leaves the target's pose unwritten, free for others to move; a value just below 1
    // still pulls it almost onto the own pose.
    if (transition == 1 || !target)
        return;
    const SceneObject& own = Object();
    Vec3 p = own.Position() + own.Rotation() * deltaPos;
    Quat r = own.Rotation() * deltaRot;
    if (transition != 0) {
        p = EM::mix(p, own.Position(), transition);
        r = EM::nlerp(r, own.Rotation(), transition);
    }
    target->SetPose(p, r);
}

void StridaTransformCopier::updateDeltas()
{
    if (!target)
        return;
    const SceneObject& own = Object();
    deltaPos = EM::conjug(own.Rotation()) * (target->Position() - own.Position());
    deltaRot = EM::rotSub(target->Rotation(), own.Rotation());
}

} // namespace vorrel::strida

/*
 * Turns shared point holders into frames and poses a bone's visible part on them. The holders are
 * read live, but OriginGlobalVectorP stores its axes and rotation and OriginRotPosP its matrix, so
 * an origin must tick after its points move and before Bone::copy or toLocal reads it.
 */
#include "game/mechanisms/walking/origins.h"

#include "engine/scene/scene_object.h"
#include "game/mechanisms/walking/bad_exception.h"
#include "game/mechanisms/walking/extension_methods.h"
#include "game/mechanisms/walking/mutil.h"

namespace vorrel::strida {

Mat4 OriginRotPosP::getMatrix()
{
    if (isDirty) {
        matrix = Compose(pos->v, rot->v);
        isDirty = false;
    }
    return matrix;
}

Quat OriginGlobalVectorP::getRotation()
{
    if (forcedRotationEnabled)
        return forcedRotation;
    x = xIsNormalizedRay ? X->v : Normalized(X->v - O->v);
    const Vec3 w = yIsNormalizedRay ? Y->v : Normalized(Y->v - O->v);
    // x stays as given and w is squared up against it, as z with xz and otherwise as y. For x =
    // (1,0,0) and w = (0,1,0), xz gives y = (0,0,-1), z = (0,1,0); otherwise y = (0,1,0), z =
    // (0,0,1).
    if (xz) {
        y = Cross(w, x);
        z = Cross(x, y);
    } else {
        z = Cross(x, w);
        y = Cross(z, x);
    }
    return MUtil::qToAxes(x, y, z);
}

Mat4 OriginGlobalVectorP::getMatrix()
{
    BadException::notImplemented();
}

Vec3 OriginGlobalVectorP::toLocal(const Vec3& abs) const
{
    const Vec3 d = abs - O->v;
    return {Dot(d, x), Dot(d, y), Dot(d, z)};
}

void Bone::copy()
{
    if (!attachedGeometry)
        return;
    const Quat r0 = origin->getRot();
    attachedGeometry->SetPose(origin->getPos() + r0 * deltaPos, r0 * deltaRot);
}

void Bone::copy(SceneObject* other, float progress)
{
    if (!attachedGeometry || !other)
        return;
    const Quat r0 = origin->getRot();
    const Vec3 p = ExtensionMethods::mix(origin->getPos() + r0 * deltaPos, other->Position(), progress);
    attachedGeometry->SetPose(p, ExtensionMethods::nlerp(r0 * deltaRot, other->Rotation(), progress));
}

} // namespace vorrel::strida

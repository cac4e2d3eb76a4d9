/*
 * Places a limb's middle joint by the law of cosines, then derives both bones' turns from it.
 */
#include "kits/ik/two_bone.h"

namespace vorrel {

Vec3 MiddleJoint(const Vec3& root, const Vec3& goal, float upperLength, float lowerLength, const Vec3& bend)
{
    const Vec3 along = Normalized(goal - root);
    const float reach = std::max(Distance(root, goal), negligibleLength);
    // Two bones of 5 and a goal 8 away put the joint 4 ahead and 3 aside. A goal 12 away would
    // give 6; clamped to 5, it leaves 0 aside, where the root below would otherwise be of a
    // negative number.
    const float ahead =
        std::clamp((reach * reach + upperLength * upperLength - lowerLength * lowerLength) / (2 * reach), -upperLength,
                   upperLength);
    const float aside = std::sqrt(upperLength * upperLength - ahead * ahead);
    return root + along * ahead + Normalized(ProjectOnPlane(bend, along)) * aside;
}

LimbTurns SolveTwoBones(const Vec3& root, const Vec3& middle, const Vec3& end, const Vec3& goal, const Vec3& bend)
{
    const Vec3 joint = MiddleJoint(root, goal, Distance(root, middle), Distance(middle, end), bend);
    const Quat upper = FromToRotation(middle - root, joint - root);
    // The lower bone is compared as the upper's turn leaves it, and that turn is then multiplied
    // in.
    return {upper, FromToRotation(upper * (end - middle), goal - joint) * upper};
}

} // namespace vorrel

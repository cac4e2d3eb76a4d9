#include "kits/ik/chain_ik.h"

namespace vorrel {

void ChainIk::OnSolveIk()
{
    for (AdjustedBone& bone : bones)
        bone.Undo();
    if (!target || bones.size() < 2 || !std::ranges::all_of(bones, &AdjustedBone::Get))
        return;

    const Vec3 goal = target->Position();
    const SceneObject& tip = *bones.back().Get();
    for (int pass = 1; pass <= iterations; ++pass) {
        // Gentle first passes spread the bend along the chain, where full ones would curl only its end.
        const float strength = float(pass) / float(iterations);
        for (auto bone = bones.rbegin() + 1; bone != bones.rend(); ++bone) {
            const Vec3 joint = bone->Get()->Position();
            bone->Turn(Slerp({}, FromToRotation(tip.Position() - joint, goal - joint), strength));
        }
    }
}

} // namespace vorrel

#pragma once

#include "engine/render/skinned_mesh_renderer.h"

namespace vorrel {

/// The deer as a loaf: a crusty bloomer about the deer's own length, with its eyes and two stubs of antler, that
/// bends along two chains from its middle, one to the nose and one to the heel. It lies on the model's origin, facing
/// +Z.
struct BreadLoaf {
    static constexpr float length = 1.4f; ///< Metres, nose to heel.

    SkinnedMeshRenderer* skin = nullptr; ///< On the model object, the parent of every bone.

    /// Each from the bone next to the middle out to its tip, which does not turn.
    std::vector<SceneObject*> noseChain;
    std::vector<SceneObject*> heelChain;
};

/// Puts the loaf on `model`, bones and all.
BreadLoaf AddBreadLoaf(SceneObject& model);

} // namespace vorrel

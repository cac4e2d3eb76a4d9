#pragma once

#include "engine/scene/world.h"
#include "kits/fracture/fragment.h"
#include "kits/fracture/mesh_cutter.h"

#include <deque>

namespace vorrel {

class MeshRenderer;

/// How the object that carries it looks inside.
class ExploderOption : public Component {
public:
    Vec4 crossSectionUv{0.0f, 0.0f, 1.0f, 1.0f}; ///< The cut faces take the middle of this part of its texture.
};

/// Cuts objects into pieces that fly apart, tumble and clear.
class Exploder : public Service {
public:
    /// The oldest pieces clear early when more than this many would be tumbling.
    static constexpr std::size_t pieceBudget = 72;

    /// Replaces what the object and those below it show by pieces, and deactivates it.
    void Explode(SceneObject& target);

private:
    void Shatter(const MeshRenderer& renderer, const Vec2& insideUv, const Bounds& whole, const Vec3& drift);
    void Keep(Fragment& fragment);

    std::deque<Ref<Fragment>> tumbling; ///< Oldest first.
};

} // namespace vorrel

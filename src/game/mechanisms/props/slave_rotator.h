#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/core/update_from_ex.h"

#include <vector>

namespace vorrel {

class EnemyController;

/// A capstan that turns as long as enemies push it. When the last pusher has left it stops for good, and the cables
/// it feeds go dark as the power plant loses one of its sources.
class SlaveRotator : public UpdateFromEx {
public:
    Vec3 RotationSpeed{0, 0, 0}; ///< Degrees a second about the world axes, for each pusher.
    Vec3 CurrentSpeed{0, 0, 0};
    Ref<SceneObject> SlaveParent; ///< Its children are the pushers.
    bool isStoped = false;
    std::vector<Ref<MeshRenderer>> Cables;
    /// Metres across the ground from where a pusher stood at the start: one shoved farther off its bar lets go of it,
    /// so that it no longer turns the capstan from where it cannot reach.
    float barReach = 0.6f;

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    struct Pusher {
        Ref<EnemyController> enemy;
        Vec3 place; ///< Where it leans on its bar, in the frame of `SlaveParent`.
    };

    void LetGoOfThoseOffTheirBars();

    std::vector<Pusher> pushers;
};

} // namespace vorrel

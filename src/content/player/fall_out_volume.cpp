/*
 * Turns the object into a trigger box 100 wide and 200 deep that carries the `DeadCollider` and
 * `UnderGround` behaviours.
 */
#include "content/player/fall_out_volume.h"

#include "game/player/followers/under_ground.h"
#include "game/player/health/dead_collider.h"

namespace vorrel {

void BuildFallOutVolume(SceneObject& volume)
{
    constexpr Vec3 size{100.0f, 200.0f, 100.0f};
    volume.SetLayer(Layer::Zone);
    auto& box = volume.Add<BoxCollider>();
    box.size = size;
    // Lowering the box by half its depth puts its top face at the object's own height.
    box.centre = axis::down * (size.y / 2.0f);
    box.SetTrigger(true);
    volume.Add<DeadCollider>();
    volume.Add<UnderGround>();
}

} // namespace vorrel

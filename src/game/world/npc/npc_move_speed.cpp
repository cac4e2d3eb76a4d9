#include "game/world/npc/npc_move_speed.h"

#include "engine/time/clock.h"

namespace vorrel {

void NPCMoveSpeed::UpdateMe()
{
    const float step = Time().Delta();
    const Vec3 position = Object().Position();
    if (animator && lastPosition && step > 0.0f) {
        const Vec3 velocity = Horizontal(position - *lastPosition) / step;
        // A character that fattens takes longer strides for the same speed.
        const float scale = std::max(0.01f, animator->Object().LocalScale().y);
        animator->SetFloat("MoveSpeed", SquaredLength(velocity) / (scale * scale));
    }
    lastPosition = position;
}

} // namespace vorrel

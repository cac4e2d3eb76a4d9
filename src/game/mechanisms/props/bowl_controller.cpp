/*
 * Positions are recorded on the first frame, with an entry even for an empty slot, and matched to
 * the bowls by index, so BowlObjs must keep its order afterwards.
 */
#include "game/mechanisms/props/bowl_controller.h"

#include "engine/input/input_state.h"
#include "engine/physics/rigidbody.h"
#include "kits/tween/tweens.h"

namespace vorrel {

void BowlController::OnFirstFrame()
{
    BowlPositions.clear();
    for (const Ref<SceneObject>& bowl : BowlObjs)
        BowlPositions.push_back(bowl ? bowl->Position() : Vec3());
}

void BowlController::OnFrame()
{
    if (Input().KeyState(Key::P).wentDown)
        ReturnBowls();
}

void BowlController::ReturnBowls()
{
    for (std::size_t i = 0; i < BowlObjs.size() && i < BowlPositions.size(); ++i) {
        if (!BowlObjs[i])
            continue;
        SceneObject& bowl = *BowlObjs[i];
        Rigidbody* body = bowl.Get<Rigidbody>();
        // Forces and gravity do not move a kinematic body, so they cannot pull against the tweens.
        if (body)
            body->SetKinematic(true);
        tween::Move(bowl, BowlPositions[i], returnTime).SetEase(Ease::InQuad);
        // Both tweens last returnTime, so the end of this one hands the bowl back to physics.
        tween::Rotate(bowl, Quat(), returnTime).SetEase(Ease::InQuad).OnComplete([target = Ref<SceneObject>(&bowl)] {
            if (Rigidbody* settled = target ? target->Get<Rigidbody>() : nullptr)
                settled->SetKinematic(false);
        });
    }
}

} // namespace vorrel

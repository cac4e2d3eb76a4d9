/*
 * Fires one attack link as its state begins, chosen from the state of the dog's arms and a random
 * draw. Smashed cars come first and leave nothing to chance; when both are smashed, the right arm
 * goes first.
 */
#include "game/world/enemies/behaviours/boss_dog_transition.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "game/world/boss_dog/boss_dog.h"

namespace vorrel {

void BossDogTransition::OnStateBegin()
{
    const BossDog* dog = Object().Get<BossDog>();
    if (!dog)
        return;
    using Arm = BossDog::ArmSTATE;
    Log("R : {} L : {}", EnumName(dog->ArmSTATE_R), EnumName(dog->ArmSTATE_L));
    if (dog->ArmSTATE_R == Arm::CarBroken)
        return Transition(_PunchState_R_Long);
    if (dog->ArmSTATE_L == Arm::CarBroken)
        return Transition(_PunchState_L_Long);

    // A draw of 0 asks for the left arm and 1 for the right. Other values, and a draw for an arm
    // that is ArmBroken, fall through to the second draw between both fists and the foot.
    const int choice = Random().Range(0, 4);
    if (choice == 0 && dog->ArmSTATE_L != Arm::ArmBroken) {
        Log("_PunchState_L");
        return Transition(_PunchState_L);
    }
    if (choice == 1 && dog->ArmSTATE_R != Arm::ArmBroken) {
        Log("_PunchState_R");
        return Transition(_PunchState_R);
    }
    Transition(Random().Range(0, 2) == 1 ? _PunchState_Both : _FootAttackState);
}

} // namespace vorrel

/*
 * Calls ReturnArms on the BossDog above the animated object whenever the hooked state is left;
 * without one, nothing happens.
 */
#include "game/world/boss_dog/boss_dog_arm_transition.h"

#include "game/world/boss_dog/boss_dog.h"

namespace vorrel {

void BossDogArmTransition::OnStateExit(Animator& animator)
{
    if (BossDog* dog = animator.Object().GetInParents<BossDog>())
        dog->ReturnArms();
}

} // namespace vorrel

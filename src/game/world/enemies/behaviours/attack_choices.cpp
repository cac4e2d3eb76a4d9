/*
 * Picks the link to fire when a state begins, by turn or by distance and chance.
 */
#include "game/world/enemies/behaviours/attack_choices.h"

#include "engine/scene/world.h"

namespace vorrel {

void OrderTransition::OnStateBegin()
{
    if (States.empty())
        return;
    Transition(States[currentIndex]);
    // Three links give 0, 1, 2 and 0 again over successive entries. The remainder needs a list
    // that is not empty, hence the check above.
    currentIndex = (currentIndex + 1) % States.size();
}

void SheepMuscleTransition::OnStateBegin()
{
    if (!_Target.Get())
        return;
    const float distance = Distance(Object().Position(), _Target.Get()->Position());
    // With limits of 20 and 10, a distance of 25 gives missiles outright, 15 missiles or a
    // summons, and 5 missiles or a blast.
    if (distance > distance_Missle || Random().Chance(0.5f))
        Transition(_MissileState);
    else
        Transition(distance > distance_Spawn ? _SpawnState : _ExplosionState);
}

} // namespace vorrel

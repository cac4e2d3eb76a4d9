/*
 * Moves enemies by writing their position directly, and sets the music and agent values that go
 * with it. The koala looks for its target at start, the saru again at every entry, and both move
 * through Drift.
 */
#include "game/world/enemies/behaviours/approaches.h"

#include "engine/time/clock.h"
#include "game/audio/bgm_manager.h"
#include "game/world/enemies/behaviours/player_targeting.h"
#include "game/world/era_manager.h"

namespace vorrel {

void AgentApproach::OnStateUpdate()
{
    Object().SetPosition(Object().Position() + Object().Forward() * speed * Time().Delta());
}

void AgentApproachKoala::FindTarget()
{
    target = PlayerTarget();
    // The flag is only raised here, so one set beforehand holds in the other eras too.
    if (target && EraManager::CurrentEra() == EraType::Future)
        isEnabled = true;
}

void AgentApproachKoala::Drift(float stopAt)
{
    // The distance is checked before the step, so the last one may end inside stopAt: from 5.1
    // with a step of 0.3, a limit of 5 is passed to 4.8.
    if (isEnabled && target && Distance(Object().Position(), target->Position()) > stopAt)
        Object().SetPosition(MoveTowards(Object().Position(), target->Position(), speed * Time().Delta()));
}

void AgentApproachSaru::OnStateBegin()
{
    FindTarget();
    BGMManager::PlayBGM_KOALA();
}

void AgentApproachSaru::OnStateEnd()
{
    BGMManager::PlayBGM_KOALA_DIED();
}

void AgentAngularSpeed::OnStateBegin()
{
    if (!Controller())
        return;
    Controller()->Agent().angularSpeed = speed;
    Controller()->Agent().baseOffset = baseOffset;
}

} // namespace vorrel

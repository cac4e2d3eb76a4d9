/*
 * Enrolment notes each enemy's place and health, sampling adds up the straight steps between
 * places, and the count weighs path and health at that moment. The dead stay enrolled, so the
 * total holds while the living dwindle.
 */
#include "bench/crowd_census.h"

#include "engine/scene/find.h"

#include <algorithm>

namespace vorrel {
namespace {

/// Follows a tumbling body, which leaves the enemy's own object behind.
Vec3 WhereIs(const EnemyController& enemy)
{
    return enemy.HPBarAndRagdollPosition ? enemy.HPBarAndRagdollPosition->Position() : enemy.Object().Position();
}

bool IsAlive(const EnemyController* enemy)
{
    return enemy && enemy->Object().IsActive() && enemy->HP > 0.0f;
}

} // namespace

void CrowdCensus::Enrol(const std::vector<EnemyController*>& earlier)
{
    for (EnemyController* enemy : FindAll<EnemyController>()) {
        // Members are only appended: a second call with the same list would enrol the same enemies
        // twice.
        if (std::ranges::find(earlier, enemy) == earlier.end())
            members.push_back({.enemy = enemy, .last = WhereIs(*enemy), .startingHealth = enemy->HP});
    }
}

void CrowdCensus::Sample()
{
    for (Member& member : members) {
        // Whoever has died keeps the path walked so far.
        if (!IsAlive(member.enemy.Get()))
            continue;
        const Vec3 now = WhereIs(*member.enemy);
        member.path += Length(now - member.last);
        member.last = now;
    }
}

void CrowdCensus::ResetPaths()
{
    for (Member& member : members)
        member.path = 0.0f;
}

CrowdCensus::Count CrowdCensus::Take() const
{
    Count count{.enrolled = int(members.size())};
    for (const Member& member : members) {
        const bool isAlive = IsAlive(member.enemy.Get());
        count.alive += isAlive;
        // One dead after 5 m, one unhurt after 3 m and one hurt after 1 m give alive 2, moving 1,
        // struck 2.
        count.moving += isAlive && member.path > movingPath;
        // Death is tested first, so a null enemy counts as struck without its health being read.
        count.struck += !isAlive || member.enemy->HP < member.startingHealth;
    }
    return count;
}

Vec3 CrowdCensus::Middle() const
{
    Vec3 sum{};
    int living = 0;
    for (const Member& member : members) {
        if (IsAlive(member.enemy.Get())) {
            sum += WhereIs(*member.enemy);
            ++living;
        }
    }
    return living > 0 ? sum / float(living) : Vec3{};
}

} // namespace vorrel

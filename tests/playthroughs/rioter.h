/*
 * Plays the city by itself and keeps a record of what happened, so that a test can run it and then
 * read the results. In every frame of PlayUntilTheLastWaveIsGone, Act presses buttons as a player
 * would, and then Watch compares the world with the last look and updates the public fields. Act
 * takes the first thing that applies: skip a cutscene, follow the tutorial, get up, dodge, flee a
 * crowd, and only then attack. The scene must have the timeline, tutorial, thrill, enemy and time
 * managers, since their instances are used without a check.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "game/audio/bgm_manager.h"
#include "game/player/health/vstatus.h"
#include "game/player/neck/head_controller.h"
#include "game/player/neck/ray_controller.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/destructibles/object_has_health_bar.h"
#include "game/world/enemies/enemy_controller.h"
#include "game/world/enemy_manager.h"
#include "game/world/thrill_manager.h"
#include "game/world/time_manager.h"
#include "kits/puppet/puppet.h"
#include "kits/sky/sky_cycle_manager.h"
#include "playthroughs/story_player.h"

#include <map>
#include <set>

namespace vorrel {

/// A player who wrecks whatever is nearest and kicks every officer that comes, by stick and buttons alone.
class Rioter : public StoryPlayer {
public:
    explicit Rioter(FixtureOptions options) : StoryPlayer(std::move(options)) {}

    // What was seen while one disaster level lasted. The entry appears at the first look during
    // that level, and an hour of -1 means not read yet.
    struct Level {
        bool pausedForCutscene = false;
        float cutsceneSeconds = 0.0f; ///< Of real time: each is skipped half a second in.
        bool waveCame = false;
        int hour = -1;
        float skyHour = -1.0f;
        std::string music;
    };

    // What the run showed.
    std::map<DisasterLevel, Level> levels;
    // Set when a cutscene plays while the level is still E.
    bool sawOpening = false;
    bool letterFilledPart = false;
    bool wasHurt = false;
    int buildingsBroken = 0;
    int propsBroken = 0;
    int officersKilled = 0;
    int officersGotUp = 0;
    // Counts how often the extinction display left its idle state.
    int extinctions = 0;

    DisasterLevel Reached() const { return ThrillManager::Instance()->CurrentDisasterLV; }
    float Health() const { return Hub().VStatusScript->DeerHP; }
    int Police() const { return EnemyManager::Instance()->EnemyCount; }

    /// Plays until the level's wave is wiped out or the deer is dead, or the time is up.
    bool PlayUntilTheLastWaveIsGone(DisasterLevel last, float limit)
    {
        // No police also holds before the wave arrives, so waveCame has to be set too. The result
        // is true for a death as well, so a caller has to look at the state or the health to tell
        // the two apart.
        const bool isOver = RunUntil(
            [&] {
                Act();
                Watch();
                return (Reached() == last && levels[last].waveCame && Police() == 0) || State() == VSTATE::Dead;
            },
            limit);
        SetLeftStick({});
        Release("Attack");
        return isOver;
    }

private:
    // Alive, not in harmony and of a police type: the enemies that are worth fighting or fleeing.
    static bool IsOfficer(const EnemyController& enemy)
    {
        return enemy.HP > 0.0f && !enemy.IsHarmony && EnemyManager::IsPolice(enemy.enemyType);
    }

    /// Seconds that the rioter gives one thing before it looks for something that it can reach.
    static constexpr float patience = 8.0f;

    // At most one decision is acted on per frame; an early return keeps the later ones from
    // overriding its stick and buttons.
    void Act()
    {
        if (CityTimelineManager::Instance()->IsTimelinePlaying()) {
            SetLeftStick({});
            Release("Attack");
            // Timed on the real clock, because a cutscene can stop the game's own.
            if (!cutsceneSeenAt) {
                cutsceneSeenAt = Time().RealNow();
            } else if (Time().RealNow() - *cutsceneSeenAt > 0.5f) {
                Tap("Menu"); // Seen enough of it.
                // Starts the half second anew, so Menu is tapped again at that pace if the
                // cutscene goes on.
                cutsceneSeenAt = Time().RealNow();
            }
            return;
        }
        // The next cutscene gets its own half second.
        cutsceneSeenAt.reset();
        if (TutorialManager::IsPlayingTutorial()) {
            Learn();
            return;
        }
        if (GetUp())
            return;
        if (Dodge() || BreakAway())
            return;
        SteerAlong(WayToTarget().value_or(Vec3()));
        // Mashed, as a player would: a held button starts no new attack once something has ended the last one.
        if (++attackFrames % 24 == 0)
            Release("Attack");
        else
            Press("Attack");
    }

    /// Does what the first play's tutorial asks, step by step, as a newcomer would.
    void Learn()
    {
        // Called once per frame, it sets the buttons for the current step afresh, so a button held
        // for one step is let go when the next begins.
        const int step = TutorialManager::Instance()->CurrentIndex();
        SetLeftStick(step == TutorialManager::Move || step == TutorialManager::Human ? Vec2(0, 1) : Vec2());
        step == TutorialManager::Human ? Press("Human") : Release("Human");
        if (step == TutorialManager::Jump)
            Tap("Jump");
        if (step == TutorialManager::Attack)
            Tap("Attack");
        if (step != TutorialManager::Neck) {
            Release("Neck");
            return;
        }
        // Turns about until the neck has a wall to stick to.
        for (float heading = 0.0f; heading < 360.0f && !Head().RayCTRL->IsStickable(); heading += 15.0f) {
            // Up to 24 directions, 15 degrees apart. If none has a wall, Neck is pressed all the
            // same and the next frame searches again.
            Aim(Position() + Euler(-25.0f, heading, 0.0f) * Vec3(0, 0, 30));
            // Steps the game from within RunUntil's condition, so Watch does not see these frames.
            Step(2);
        }
        Press("Neck");
    }

    /// Rolls out of the way of a blow that an officer close by has announced: a roll cannot be hurt.
    bool Dodge()
    {
        constexpr float reach = 7.0f;
        constexpr float wait = 0.3f; ///< After the warning, so that the roll still lasts when the blow lands.
        for (const EnemyController* enemy : FindAll<EnemyController>()) {
            const SceneObject* warning = enemy->Object().FindChild("Warning");
            const bool isWarning = enemy->HP > 0.0f && warning && warning->IsActive() &&
                                   Distance(enemy->HPBarAndRagdollPosition->Position(), Position()) < reach;
            if (!isWarning) {
                // Forgets a warning that has ended, so that the officer's next one is timed from
                // its own start.
                warnedAt.erase(enemy);
                continue;
            }
            // Only the first sight of a warning is stored; later frames read it back. A warning
            // seen at 10.0 allows a roll from 10.3 until just before 10.8.
            const float since = Time().Now() - warnedAt.try_emplace(enemy, Time().Now()).first->second;
            if (since >= wait && since < wait + 0.5f && Time().Now() - rolledAt > 0.7f) {
                // At right angles to the line to the enemy, so the roll goes sideways and not into
                // the blow.
                SteerAlong(Cross(axis::up, enemy->Object().Position() - Position()));
                Release("Attack");
                Tap("Fire3");
                rolledAt = Time().Now();
                return true;
            }
        }
        return false;
    }

    /// Runs out of a crowd, so as to take its officers one or two at a time.
    bool BreakAway()
    {
        constexpr float crowdRadius = 6.0f;
        constexpr int crowd = 4;
        // Once begun, the run keeps its course for its whole time without counting again;
        // otherwise it would end as soon as one officer fell behind.
        if (Time().Now() < runningUntil) {
            SteerAlong(runAway);
            return true;
        }
        Vec3 centre;
        int count = 0;
        for (const EnemyController* enemy : FindAll<EnemyController>()) {
            const Vec3 toEnemy = Horizontal(enemy->HPBarAndRagdollPosition->Position() - Position());
            if (IsOfficer(*enemy) && Length(toEnemy) < crowdRadius) {
                centre += toEnemy;
                ++count;
            }
        }
        if (count < crowd)
            return false;
        // Away from the sum of the ways to the officers. With officers at (3,0,0), (4,0,0),
        // (0,0,2) and (0,0,5), the sum is (7,0,7) and the run goes towards (-7,0,-7).
        runAway = -centre;
        runningUntil = Time().Now() + 1.5f;
        Release("Attack");
        SteerAlong(runAway);
        return true;
    }

    // The flat way to the nearest officer, or else to a thing to wreck; empty if neither is left.
    // Officers come first at any distance.
    std::optional<Vec3> WayToTarget()
    {
        std::optional<Vec3> way;
        for (const EnemyController* enemy : FindAll<EnemyController>()) {
            const Vec3 toEnemy = Horizontal(enemy->HPBarAndRagdollPosition->Position() - Position());
            if (IsOfficer(*enemy) && (!way || Length(toEnemy) < Length(*way)))
                way = toEnemy;
        }
        if (way)
            return way;

        ObjectHasHealthBar* chosen = target.Get();
        // A thing chosen at 100 s that has lost no health by 108 s is given up for good. A hit at
        // 105 s moves the limit to 113 s.
        if (chosen && (chosen->HasBreak() || Time().Now() - chosenAt > patience) && chosen->HP >= hpWhenChosen)
            givenUp.insert(chosen);
        if (!chosen || chosen->HasBreak() || givenUp.contains(chosen)) {
            chosen = Nearest();
            target = chosen;
            chosenAt = Time().Now();
            hpWhenChosen = chosen ? chosen->HP : 0.0f;
        } else if (chosen->HP < hpWhenChosen) {
            hpWhenChosen = chosen->HP; // Getting somewhere: give it longer.
            chosenAt = Time().Now();
        }
        return chosen ? std::optional(Horizontal(chosen->Object().Position() - Position())) : std::nullopt;
    }

    // Measures along the ground only, and passes over what is broken, invincible or given up. Null
    // when nothing remains.
    ObjectHasHealthBar* Nearest() const
    {
        ObjectHasHealthBar* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (ObjectHasHealthBar* thing : FindAll<ObjectHasHealthBar>()) {
            const float distance = Length(Horizontal(thing->Object().Position() - Position()));
            if (!thing->HasBreak() && !thing->isInvincible && !givenUp.contains(thing) && distance < best) {
                best = distance;
                nearest = thing;
            }
        }
        return nearest;
    }

    // Has to run every frame, since much of it is found by comparing with the frame before.
    void Watch()
    {
        const DisasterLevel level = Reached();
        Level& seen = levels[level];
        const bool isPlaying = CityTimelineManager::Instance()->IsTimelinePlaying();
        if (isPlaying) {
            sawOpening = sawOpening || level == DisasterLevel::E;
            seen.pausedForCutscene = seen.pausedForCutscene || Time().Scale() == 0.0f;
            seen.cutsceneSeconds += Time().RealDelta();
        } else if (wasPlaying && BGMManager::Playing()) {
            // Read in the first frame after a cutscene, when the new level's music is on.
            seen.music = BGMManager::Playing()->Name();
        }
        wasPlaying = isPlaying;
        if (!isPlaying && seen.hour < 0) {
            // Taken once per level, in its first frame without a cutscene.
            seen.hour = TimeManager::Hour();
            seen.skyHour = FindFirst<SkyCycleManager>()->Hour();
        }
        seen.waveCame = seen.waveCame || Police() > 0;

        const float fill = ThrillManager::Instance()->DisasterLVImage_Front->fillAmount;
        letterFilledPart = letterFilledPart || (fill > 0.05f && fill < 0.95f);
        wasHurt = wasHurt || Health() < 100.0f;

        // A broken thing is soon gone, so count what is missing since the last look.
        for (auto it = standing.begin(); it != standing.end();) {
            if (it->first && !it->first->HasBreak()) {
                ++it;
                continue;
            }
            // Things with a durability of at least 1 count as buildings, the rest as props. It was
            // stored beforehand because the thing itself may be gone.
            ++(it->second >= 1.0f ? buildingsBroken : propsBroken);
            it = standing.erase(it);
        }
        // Filled once, before anything has been broken; things that appear later are not counted.
        if (standing.empty() && buildingsBroken + propsBroken == 0) {
            for (ObjectHasHealthBar* thing : FindAll<ObjectHasHealthBar>())
                standing.emplace_back(thing, thing->Durability);
        }
        for (EnemyController* enemy : FindAll<EnemyController>()) {
            const bool isLimp = enemy->ragdollRig && enemy->ragdollRig->IsSimulated();
            // The insert succeeds only once for each enemy, so a body that lies there for many
            // frames counts once.
            if (enemy->HP <= 0.0f && dead.insert(enemy).second)
                ++officersKilled;
            // Getting up means limp at an earlier look, and now alive and no longer limp.
            if (enemy->HP > 0.0f && !isLimp && limp.erase(enemy))
                ++officersGotUp;
            if (isLimp && enemy->HP > 0.0f)
                limp.insert(enemy);
        }

        const std::string display = EnemyManager::Instance()->ExtinctionAnimator->CurrentState();
        // The state at the first look is taken as idle.
        if (lastDisplay.empty())
            idleDisplay = lastDisplay = display;
        // Only the step out of idle counts: idle, shown, fading, idle is one extinction, not
        // three.
        if (display != lastDisplay && lastDisplay == idleDisplay)
            ++extinctions;
        lastDisplay = display;
    }

    int attackFrames = 0;
    Ref<ObjectHasHealthBar> target;
    float chosenAt = 0.0f;
    float hpWhenChosen = 0.0f;
    // The sets and maps of plain pointers here only compare addresses and never look inside, as
    // the objects may be gone.
    std::set<const ObjectHasHealthBar*> givenUp;
    std::vector<std::pair<Ref<ObjectHasHealthBar>, float>> standing; ///< With their durabilities.
    std::set<const EnemyController*> dead;
    std::set<const EnemyController*> limp;
    std::optional<float> cutsceneSeenAt; ///< Real time.
    std::map<const EnemyController*, float> warnedAt;
    // Far enough in the past that a roll is allowed from the start.
    float rolledAt = -10.0f;
    float runningUntil = -10.0f;
    Vec3 runAway;
    bool wasPlaying = false;
    std::string idleDisplay;
    std::string lastDisplay;
};

} // namespace vorrel

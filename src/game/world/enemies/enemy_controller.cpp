/*
 * Runs an enemy's health from hit to death. A hit raises Attacked and jumps the graph, then loses
 * health through LoseHealth(), which calls Die() at zero; Die() reports the death, leaves a body
 * and raises Died. The pushing state is kept here too, since hits and changes of mode must detach
 * the enemy from its carrier. HP is what most guards test, while isDead only keeps Die() from
 * running twice.
 */
#include "game/world/enemies/enemy_controller.h"

#include "engine/scene/world.h"
#include "game/audio/bgm_manager.h"
#include "game/audio/sound_manager.h"
#include "game/core/data_asset_registry.h"
#include "game/core/table_row.h"
#include "game/player/checkers/venemy_checker.h"
#include "game/player/vinput_manager.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/boss_hp_manager.h"
#include "game/ui/health_bar_manager.h"
#include "game/world/enemies/enemy_agent_controller.h"
#include "game/world/enemy_manager.h"
#include "game/world/thrill_manager.h"
#include "kits/behaviour_graph/behaviour_graph.h"
#include "kits/puppet/puppet.h"

namespace vorrel {
namespace {

constexpr float damagedVoiceSpread = 5.0f;
constexpr float deadVoiceSpread = 10.0f;

/// In its own lair the future deer shrugs off the big beam, and fears the small one.
constexpr std::array<std::pair<float, float>, 2> futureDeerDamages{{{200.0f, 70.0f}, {40.0f, 150.0f}}};

void PlayVoice(const std::vector<AudioClipPtr>& voices, float spread)
{
    if (!voices.empty())
        SoundManager::PlaySound_PitchRandom(Random().Pick(voices), spread);
}

} // namespace

void EnemyController::OnCreated()
{
    // Later code dereferences `enemy` unchecked, so a kind without a row gets this default one:
    // Durability 1, no voices, no dead body. It is static because the pointer outlives this call.
    static const Enemy unlistedKind;
    const Enemy* row = RowOf(DataAssetRegistry::EnemyData().EnemyList, enemyType);
    enemy = row ? row : &unlistedKind;
    Durability = enemy->Durability;
    order = ApplicationUpdateOrder::EnemyController;

    if (!destroyObject)
        destroyObject = Object();
    if (!HPBarAndRagdollPosition)
        HPBarAndRagdollPosition = Object();
    // The rig stays disabled until BeRagdoll() turns it on.
    if (ragdollRig) {
        ragdollRig->SetMode(Puppet::Mode::Kinematic);
        ragdollRig->SetEnabled(false);
    }
}

void EnemyController::GetDamage(float damage)
{
    // Harmony wins over invincibility: a body with both still raises Attacked and jumps its graph.
    // An absorbed hit does neither, and does not end the pushing.
    if (isInvincible && !IsHarmony) {
        ShowHealthBar(0.0f);
        return;
    }
    Attacked();
    // Jumps before health is lost, so that on a fatal hit the future deer's "Die" jump comes after
    // this one and is not overridden by it.
    JumpGraph("Attacked");

    if (!IsHarmony) {
        if (HP <= 0.0f)
            return;
        LoseHealth(EffectiveDamage(damage));
    }
    FinishPushing();
}

void EnemyController::GetDamage(float damage, float damageInterval, bool activateRagdoll)
{
    // With an interval of 0.5, hits at 0, 0.2 and 0.6 seconds count at 0 and 0.6. A hit without an
    // interval neither checks nor moves lastDamagedTime.
    if (damageInterval <= 0.0f) {
        GetDamage(damage);
    } else if (Time().Now() - lastDamagedTime >= damageInterval) {
        lastDamagedTime = Time().Now();
        GetDamage(damage);
    }

    // Comes after the damage, so a limp body that this very hit killed can still be thrown;
    // GetUp() later refuses it because its HP is 0.
    if (activateRagdoll)
        Tumble();
    const VorrelManager* player = VorrelManager::Instance();
    // Reported even when the interval swallowed the damage.
    if (enemy->IsPolice && player && player->VEnemyChecker)
        player->VEnemyChecker->EnemyIn();
}

void EnemyController::Die(bool thrillUp)
{
    // The flag is set before anything else, so a call made by a Died listener also ends here.
    if (std::exchange(isDead, true))
        return;
    VInputManager::VibrateMobile(HapticType::LightImpact);
    // BeNotRagdoll() can kill an enemy that still has health, and GetUp() and ModeChange() look at
    // HP rather than isDead.
    HP = 0.0f;
    // The future deer only changes state: its death is not reported here, no body is left and Died
    // is not raised.
    if (enemyType == EnemyType::Deer_Future) {
        JumpGraph("Die");
        return;
    }
    ReportDeath(thrillUp);
    PlayVoice(enemy->Voices_Dead, deadVoiceSpread);
    // The body goes limp before Died is raised, as EnemyCorpse starts timing the fall from that
    // event.
    LeaveBody();
    Died();
}

void EnemyController::ModeChange(AgentMode agentMode)
{
    FinishPushing();
    if (HP <= 0.0f || !EnemyAgentController())
        return;
    // Set before the jump, so that the state being entered already finds the new mode.
    EnemyAgentController()->SetAgentMode(agentMode);
    JumpGraph("AgentTransition");
}

void EnemyController::SetIsPushing(bool pushing)
{
    // Changes only the flag and the animation; detaching from the carrier is up to
    // FinishPushing().
    isPushing = pushing;
    if (animator)
        animator->SetBool("Push", pushing);
}

AgentController* EnemyController::AgentController()
{
    if (!agentController && behaviourGraph)
        agentController = behaviourGraph->Object().Get<vorrel::AgentController>();
    return agentController.Get();
}

EnemyAgentController* EnemyController::EnemyAgentController()
{
    // Also null for a controller of another class, in which case ModeChange() does no more than
    // end the pushing.
    return dynamic_cast<vorrel::EnemyAgentController*>(AgentController());
}

bool EnemyController::IsFutureDeerOutsideSpace() const
{
    return enemyType == EnemyType::Deer_Future && EraManager::CurrentEra() != EraType::Space;
}

float EnemyController::EffectiveDamage(float damage) const
{
    // Outside the Space era a future deer takes 70 from a hit of exactly 200 and 150 from one of
    // exactly 40; a hit of 199 stays 199. The comparison is exact, so a hit scaled beforehand no
    // longer matches.
    const auto special = std::ranges::find(futureDeerDamages, damage, &std::pair<float, float>::first);
    return special != futureDeerDamages.end() && IsFutureDeerOutsideSpace() ? special->second : damage;
}

void EnemyController::LoseHealth(float damage)
{
    // With Durability 4, a hit of 40 takes 10 HP. A Durability of 0 or less makes the hit fatal
    // instead of being divided by.
    HP = Durability > 0.0f ? HP - damage / Durability : 0.0f;
    if (HP <= 0.0f) {
        Die(true);
    } else {
        if (animator)
            animator->SetTrigger("Hit");
        Voice_Damaged();
        if (!isBoss && !IsFutureDeerOutsideSpace())
            ShowHealthBar(damage);
    }
    if (isBoss)
        BossHPManager::DisplayHealthBar(int(HP), enemyType);
}

void EnemyController::ShowHealthBar(float damage)
{
    // The number is cut to a whole one: an enemy with 0.5 HP left shows 0 and is still alive.
    HealthBarManager::DisplayHealthBar(*HPBarAndRagdollPosition, int(HP), damage, true);
}

void EnemyController::Voice_Damaged() const
{
    PlayVoice(enemy->Voices_Damaged, damagedVoiceSpread);
}

void EnemyController::JumpGraph(std::string_view state)
{
    if (behaviourGraph)
        behaviourGraph->Jump(state);
}

void EnemyController::StopPushing()
{
    // Tested before FinishPushing() clears the flag; without it, the jump would interrupt whatever
    // state an enemy that is not pushing is in.
    if (!isPushing)
        return;
    FinishPushing();
    JumpGraph("Attacked");
}

void EnemyController::FinishPushing()
{
    if (!isPushing)
        return;
    Object().SetParent(nullptr);
    SetIsPushing(false);
}

void EnemyController::ReportDeath(bool thrillUp)
{
    constexpr float noNumber = -1.0f;
    HealthBarManager::DisplayHealthBar(*HPBarAndRagdollPosition, 0, noNumber, false);
    HealthBarManager::DisplayHealthBar(Object(), 0, noNumber, false);
    if (EnemyManager* waves = EnemyManager::Instance())
        waves->DiePoliceCheck(enemyType);

    // A boss adds no thrill, whatever `thrillUp` says.
    if (isBoss) {
        BossHPManager::HideHealthBar();
        BGMManager::PlayBGM_KOALA_DIED();
    } else if (thrillUp) {
        ThrillManager::AddThrillFor(Durability);
    }
}

void EnemyController::LeaveBody()
{
    // With a rig the enemy itself becomes the body. Otherwise the row's dead body is placed where
    // the enemy was; with neither, the object is left as it is.
    if (ragdollRig) {
        BeRagdoll();
    } else if (enemy->DeadRagdoll) {
        const SceneObject& place = *HPBarAndRagdollPosition;
        EnemyManager::EnemyDied(Instantiate(enemy->DeadRagdoll, {place.Position(), place.Rotation()}));
        // Hidden at once, because the destruction is deferred and both bodies would show until
        // then.
        destroyObject->SetActive(false);
        destroyObject->DestroyLater();
    }
}

} // namespace vorrel

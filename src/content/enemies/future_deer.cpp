#include "content/enemies/future_deer.h"

#include "content/creatures/deer.h"
#include "content/data/data_assets.h"
#include "content/enemies/beam_gun.h"
#include "content/enemies/tactics.h"
#include "content/enemies/warning_signs.h"
#include "content/models/palette.h"
#include "engine/physics/collider.h"
#include "game/world/enemies/behaviours/animator_behaviours.h"
#include "game/world/enemies/behaviours/beam_behaviours.h"
#include "game/world/enemies/behaviours/player_targeting.h"
#include "game/world/enemies/behaviours/story_behaviours.h"
#include "game/world/enemies/behaviours/switches.h"
#include "game/world/enemies/enemy_hit_collider_special.h"
#include "game/world/enemies/special/deer_agent_animation.h"
#include "kits/behaviour_graph/agent_moves.h"
#include "kits/behaviour_graph/transitions.h"

namespace vorrel {
namespace {

constexpr EnemyBuild nimble{.turnSpeed = 260.0f, .acceleration = 16.0f, .tumbles = false};
constexpr float secondRoundHP = 50.0f;
/// Its kick is a move of its own, with the wind-up and the radius of its row.
const data::AttackMove& Kick(const EnemyBody& body)
{
    return data::EnemyAttackMove(body.controller.enemyType, "Kick", data::AttackMove::Kind::Strike);
}

SceneObject& AddKickVolume(EnemyBody& body)
{
    SceneObject& volume = body.root.AddChild("Kick Volume", {0, 0.7f, 0.3f});
    volume.SetLayer(Layer::EnemyVolume);
    volume.SetActive(false);
    auto& hit = volume.Add<EnemyHitColliderSpecial>();
    hit.enemyType = body.controller.enemyType;
    hit.attackIndex = data::EnemyAttackIndex(hit.enemyType, "Kick");
    auto& sphere = volume.Add<SphereCollider>();
    sphere.radius = Kick(body).Radius;
    sphere.SetTrigger(true);
    return volume;
}

struct Round {
    std::string suffix;
    float speed;
    float opening;                   ///< Seconds that it stands after a kick, open to a counter-kick.
    std::optional<std::string> turn; ///< The state that a low enough health leads to.
};

constexpr float strikeSeconds = 0.35f;    ///< Of the kick's hurting, after the wind-up: a roll in time gets clear.
constexpr float strikeTurnSpeed = 120.0f; ///< Slow enough that a roll to the side leaves the kick behind.
constexpr float watchingTurnSpeed = 90.0f;
constexpr float beamAimSeconds = 0.8f; ///< It stands and shows its mark before the beam: time to start running.
constexpr float beamLag = 0.9f;        ///< Slow enough that a deer trotting across the beam stays ahead of it.

/// What shows that a kick is coming: the mark over its head and the ring on the ground where the kick will land.
struct KickWarning {
    SceneObject& mark;
    SceneObject& ring;
};

/// Closes in and kicks, backs off and, in the second round, fires its antlers' beam from afar. It never strikes a
/// fallen deer: it waits, watching, until the deer is up again.
void AddRound(EnemyBody& body, SceneObject& kick, const KickWarning& warning, KoalaBeam* beam, const Round& round)
{
    const std::string hunt = "Hunt" + round.suffix;
    const std::string windUp = "Wind Up" + round.suffix;
    const std::string kicking = "Kick" + round.suffix;
    const std::string recovering = "Recover" + round.suffix;
    const std::string backOff = "Back Off" + round.suffix;
    const std::string aiming = "Aim" + round.suffix;
    const std::string firing = "Beam" + round.suffix;
    const std::string waiting = "Wait" + round.suffix;
    const auto turning = [&](GraphState& state) -> GraphState& {
        if (round.turn)
            state.Add<HealthTransition>(body.controller, secondRoundHP, *round.turn);
        return state;
    };
    GraphState& chase = turning(body.graph.AddState(hunt))
                            .With<OutputVorrelTransform>(body.player)
                            .With<AgentMoveToObject>(body.player, round.speed, 0.8f)
                            .With<DeerDownTransition>(waiting)
                            .With<DeerDistanceTransition>(Kick(body).Radius + 0.4f, windUp);
    if (beam)
        chase.With<TimeTransition>(3.5f, 5.0f, aiming);
    turning(body.graph.AddState(windUp))
        .With<ActivateOtherObject>(warning.mark, true, false)
        .With<ActivateOtherObject>(warning.ring, true, false)
        .With<AgentLookAtDeer>(300.0f)
        .With<DeerDownTransition>(waiting)
        .With<TimeTransition>(Kick(body).WindUp, kicking);
    turning(body.graph.AddState(kicking))
        .With<AgentAnimatorSetBool>("isAttacking", true)
        .With<ActivateOtherObject>(kick, true, false)
        .With<AgentLookAtDeer>(strikeTurnSpeed)
        .With<TimeTransition>(strikeSeconds, recovering);
    turning(body.graph.AddState(recovering))
        .With<AgentAnimatorSetBool>("isAttacking", true)
        .With<TimeTransition>(round.opening, backOff);
    turning(body.graph.AddState(backOff))
        .With<AgentEscape>(body.player, round.speed * 0.8f)
        .With<TimeTransition>(0.8f, 1.4f, beam ? aiming : hunt);
    turning(body.graph.AddState(waiting))
        .With<AgentLookAtDeer>(watchingTurnSpeed)
        .With<DeerDownTransition>(std::string(), hunt);
    if (beam) {
        turning(body.graph.AddState(aiming))
            .With<ActivateOtherObject>(warning.mark, true, false)
            .With<AgentLookAtDeer>(300.0f)
            .With<DeerDownTransition>(waiting)
            .With<TimeTransition>(beamAimSeconds, firing);
        GraphState& shooting = turning(body.graph.AddState(firing)).With<AgentLookAtDeer>(60.0f);
        shooting.Add<AgentYouBeam>().koalaBeam = *beam; // Its own stage keeps its own music while it fires.
        shooting.With<DeerDownTransition>(waiting).With<TimeTransition>(2.5f, hunt);
    }
}

KickWarning AddKickWarning(EnemyBody& body, const SceneObject& kick)
{
    return {AddWarningMark(body.root, body.creature.size.y + 0.3f),
            AddWarningRing(body.root, Horizontal(kick.LocalPosition()), Kick(body).Radius)};
}

EnemyBody AddFutureDeerBody(SceneObject& root, EnemyType type)
{
    const Deer deer = AddFutureDeer(root);
    EnemyBody body = AddEnemyBody(root, type, deer, nimble);
    auto& legs = root.Add<DeerAgentAnimation>();
    legs.animator = *deer.animator;
    legs.agent = *root.Get<NavMeshAgent>();
    return body;
}

KoalaBeam& AddAntlerBeam(EnemyBody& body)
{
    SceneObject& mount = body.creature.head->AddChild("Antler Beam", {0, Deer::antlerReach * 0.6f, 0.2f});
    return AddBeamGun(body, mount, "Antler Beam", palette::magenta, beamLag);
}

} // namespace

void BuildFutureDeer(SceneObject& root)
{
    EnemyBody body = AddFutureDeerBody(root, EnemyType::Deer_Future);
    body.controller.isBoss = true;
    SceneObject& kick = AddKickVolume(body);
    const KickWarning warning = AddKickWarning(body, kick);
    KoalaBeam& beam = AddAntlerBeam(body);
    // No "Attacked" state: a hit must never pull it out of its fall.
    AddRound(body, kick, warning, nullptr, {.suffix = "", .speed = 6.5f, .opening = 0.9f, .turn = "Stand"});
    body.graph.AddState("Stand")
        .With<PlayStoryCutscene>(PlayableType::BossDeerStand)
        .With<TimeTransition>(0.1f, "Hunt 2");
    AddRound(body, kick, warning, &beam, {.suffix = " 2", .speed = 8.0f, .opening = 0.6f});
    body.graph.AddState("Die").With<AgentAnimatorSetTrigger>("Damaged").With<TimeTransition>(1.5f, "End");
    body.graph.AddState("End").With<PlayStoryCutscene>(PlayableType::BossDeerEnd);
}

void BuildSpaceFutureDeer(SceneObject& root)
{
    EnemyBody body = AddFutureDeerBody(root, EnemyType::You_Deer_Future);
    SceneObject& kick = AddKickVolume(body);
    AddRound(body, kick, AddKickWarning(body, kick), &AddAntlerBeam(body),
             {.suffix = "", .speed = 6.5f, .opening = 0.7f});
}

} // namespace vorrel

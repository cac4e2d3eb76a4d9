/*
 * Builds the townspeople: a random look, the common enemy body, a heart that marks a friend, a
 * civil marker and a graph of behaviour. The graph turns around one hub state that picks the next
 * state from the agent's mode. Other states change the mode and go back to the hub, so mode and
 * behaviour stay in step.
 */
#include "content/enemies/civilians.h"

#include "content/creatures/bestiary.h"
#include "content/enemies/enemy_body.h"
#include "content/models/palette.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/core/constant_scriptable.h"
#include "game/world/enemies/behaviours/animator_behaviours.h"
#include "game/world/enemies/behaviours/mode_behaviours.h"
#include "game/world/enemies/behaviours/player_targeting.h"
#include "game/world/enemies/enemy_civil.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {
namespace {

constexpr int colourways = 64;
constexpr float turnSpeed = 300.0f;

MeshPtr HeartMesh()
{
    ModelBuilder model;
    model.Use({palette::pink, 0.6f}).Mirrored([&](int) {
        // Half a heart, whose outline starts and ends at x = 0 so that the mirrored half joins it
        // without a gap.
        model.Extrude({{0, 0}, {0.17f, 0.17f}, {0.17f, 0.26f}, {0.09f, 0.3f}, {0, 0.23f}}, 0.08f);
    });
    return model.Finish();
}

SceneObject& AddFriendMark(EnemyBody& body)
{
    // All civilians share this one mesh.
    static const MeshPtr heart = HeartMesh();
    SceneObject& mark = body.root.AddChild("Friend Mark", axis::up * (body.creature.size.y + 0.15f));
    mark.Add<MeshRenderer>().mesh = heart;
    // Starts hidden; the agent controller receives it as its FriendsParts.
    mark.SetActive(false);
    return mark;
}

// The marker sits at half the body's height and its capsule is as tall as the body, so it covers
// the civilian from feet to head. It is a trigger and blocks nothing.
void AddCivilMarker(EnemyBody& body)
{
    SceneObject& marker = body.root.AddChild("Civil Marker", axis::up * (body.creature.size.y * 0.5f));
    marker.tag = ConstantScriptable::Tag_Civil;
    marker.Add<EnemyCivil>();
    auto& capsule = marker.Add<CapsuleCollider>();
    capsule.height = body.creature.size.y;
    capsule.SetTrigger(true);
}

// States are linked by name, so a renamed state must be renamed in every link to it. Traced from a
// hit: "Attacked" sets the mode to Escape and returns to the hub at once, the hub picks "Escape",
// and beyond a distance of 25 "Calm Down" sets Idle, which leads to "Stand".
void AddModeGraph(EnemyBody& body)
{
    BehaviourGraph& graph = body.graph;
    const StateLink byMode = "AgentTransition";

    auto& modes = graph.AddState(byMode).With<OutputVorrelTransform>(body.player).Add<AgentModeTransition>();
    modes._State_Idle = "Stand";
    modes._State_Escape = "Escape";
    // Civilians have no state for attacking, so that mode is treated as following.
    modes._State_Attack = modes._State_Follow = "Follow";
    modes._State_Greet = "Greet";
    modes._State_Dance = "Dance";

    graph.AddState("Stand").With<TimeTransition>(0.5f, 4.0f, "Stroll");
    graph.AddState("Stroll").With<AgentWander>(14.0f, 1.3f, "Stand");
    graph.AddState("Follow").With<AgentMoveToObject>(body.player, 6.0f, 2.5f);

    graph.AddState("Attacked").With<AgentModeChange>(AgentMode::Escape).With<TimeTransition>(0.0f, byMode);
    graph.AddState("Escape").With<AgentEscape>(body.player, 5.0f).With<DeerDistanceTransition>(25.0f, "", "Calm Down");

    graph.AddState("Greet")
        .With<AgentAnimatorSetTrigger>("Greet")
        .With<AgentLookAtDeer>(turnSpeed)
        .With<TimeTransition>(2.0f, "Carry On");
    graph.AddState("Dance")
        .With<AgentAnimatorSetBool>("Dance", true)
        .With<AgentLookAtDeer>(turnSpeed)
        .With<TimeTransition>(6.0f, "Carry On");

    // Greeting and dancing both end here, since either can happen to a friend or a stranger. One
    // outcome restores the Follow mode, the other Idle.
    graph.AddState("Carry On").With<AgentFriendTransition>("Rejoin", "Calm Down");
    graph.AddState("Rejoin").With<AgentModeChange>(AgentMode::Follow).With<TimeTransition>(0.0f, byMode);
    graph.AddState("Calm Down").With<AgentModeChange>(AgentMode::Idle).With<TimeTransition>(0.0f, byMode);
}

// The creature must be complete before this runs, as its size places the heart and the marker. The
// common body comes first because the later steps work on what it returns.
void BuildCivilian(SceneObject& root, EnemyType type, const Creature& creature)
{
    EnemyBody body = AddEnemyBody(root, type, creature, {.turnSpeed = turnSpeed});
    body.controller.IsHarmony = true;

    // Dereferenced at once, so the controller must already be on the root by this point.
    auto& modes = *root.Get<EnemyAgentController>();
    modes.FriendsParts = AddFriendMark(body);
    modes.HitBox = body.hitBox;
    AddCivilMarker(body);
    AddModeGraph(body);
}

} // namespace

void BuildCivilMale(SceneObject& root)
{
    BuildCivilian(root, EnemyType::CivilMale, AddTownsman(root, Random().Range(0, colourways)));
}

void BuildCivilFemale(SceneObject& root)
{
    BuildCivilian(root, EnemyType::CivilFemale, AddTownswoman(root, Random().Range(0, colourways)));
}

} // namespace vorrel

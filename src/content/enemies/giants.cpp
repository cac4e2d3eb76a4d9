#include "content/enemies/giants.h"

#include "content/creatures/bestiary.h"
#include "content/enemies/tactics.h"
#include "game/world/enemies/behaviours/agent_get_damage.h"
#include "game/world/enemies/behaviours/attack_choices.h"
#include "game/world/enemies/behaviours/player_targeting.h"

namespace vorrel {
namespace {

constexpr EnemyBuild giant{.turnSpeed = 140.0f, .acceleration = 8.0f, .tumbles = false};

/// How near the player must be for a blow of that radius to be worth trying.
float Reach(const EnemyBody& body, float radius)
{
    return body.creature.size.z * 0.5f + radius;
}

} // namespace

/// Charges like a bull, and tosses whoever kicks it while it gets its breath back.
void BuildBigCow(SceneObject& root)
{
    EnemyBody body = AddEnemyBody(root, EnemyType::Cow_Big, AddBigCow(root), giant);
    AddHunt(body, 4.5f, 14.0f, "Charge");
    AddCharge(body, {.name = "Charge", .next = "Pant"});

    auto& patience = body.graph.AddState("Pant").Add<AgentGetDamage>();
    patience.enemyController = body.controller;
    patience.attackedMoveCount = 4;
    patience.duration = 3.0f;
    patience._AttackedState = "Toss";
    patience._NotAttackedState = hunt;
    AddStrike(body, {.name = "Toss", .next = hunt});
}

/// A water cannon from afar, and from near a stomp that shakes the whole street.
void BuildElephant(SceneObject& root)
{
    EnemyBody body = AddEnemyBody(root, EnemyType::Elephant, AddElephant(root), giant);
    AddHunt(body, 4.0f, 12.0f, "Choose");
    body.graph.AddState("Choose").With<DeerDistanceTransition>(Reach(body, 4.0f), "Stomp", "Spray");
    AddSpray(body, {.name = "Spray", .next = "Close In"});
    AddCloseIn(body, "Close In", 4.5f, Reach(body, 3.0f), "Stomp");
    AddStrike(body, {.name = "Stomp", .shakesGround = true, .next = "Rest"});
    AddRest(body, "Rest", 2.5f);
}

/// Snaps twice, gliding a long way each time, and swims off to come round again.
void BuildDunkleosteus(SceneObject& root)
{
    EnemyBody body = AddEnemyBody(root, EnemyType::Dunkleosteus, AddDunkleosteus(root), giant);
    AddHunt(body, 6.0f, Reach(body, 4.0f), "Bite");
    AddStrike(body, {.name = "Bite", .next = "Count"});
    body.graph.AddState("Count").With<OrderTransition>(std::vector<StateLink>{"Bite", "Rest"});
    AddRest(body, "Rest", 2.0f, "Swim Off");
    AddRetreat(body, "Swim Off", 6.0f, 1.5f);
}

/// Sidles up and stays live for a while: the only answer is to get out of the ring.
void BuildEel(SceneObject& root)
{
    EnemyBody body = AddEnemyBody(root, EnemyType::Eel, AddEel(root), {.turnSpeed = 240.0f, .tumbles = false});
    AddHunt(body, 6.5f, Reach(body, 1.5f), "Shock");
    AddDischarge(body, {.name = "Shock", .next = "Rest"});
    AddRest(body, "Rest", 2.5f);
}

/// The chief of police: pounds the ground twice, then barges through.
void BuildBigSaru(SceneObject& root)
{
    EnemyBody body = AddEnemyBody(root, EnemyType::BigSaru, AddBigMonkey(root), giant);
    body.controller.isBoss = true;
    AddHunt(body, 5.5f, 14.0f, "Choose");
    body.graph.AddState("Choose").With<OrderTransition>(std::vector<StateLink>{"Close In", "Close In", "Barge"});
    AddCloseIn(body, "Close In", 6.5f, Reach(body, 3.5f), "Pound");
    AddStrike(body, {.name = "Pound", .shakesGround = true, .next = "Rest"});
    AddCharge(body, {.name = "Barge", .next = "Rest"});
    AddRest(body, "Rest", 1.8f);
}

} // namespace vorrel

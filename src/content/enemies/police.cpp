/*
 * Builds the ordinary police as bodies plus small state graphs. Each builder adds its creature,
 * lets `AddEnemyBody` make an enemy of it, then chains states from the hunt through an attack to a
 * pause. States refer to one another by name, so a renamed state must be renamed in every link
 * that leads to it. The panda car also gets a siren, an explosion on death and a separate wreck.
 */
#include "content/enemies/police.h"

#include "content/creatures/bestiary.h"
#include "content/enemies/tactics.h"
#include "content/sounds/police_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/constant_scriptable.h"
#include "game/player/combat/effect_manager.h"
#include "game/world/enemies/behaviours/approaches.h"
#include "game/world/enemies/behaviours/attack_choices.h"
#include "kits/behaviour_graph/transitions.h"

namespace vorrel {

void AddSiren(SceneObject& car)
{
    auto& siren = car.Add<AudioSource>();
    siren.clip = sounds::PoliceSirenLoop();
    siren.group = ConstantScriptable::Sound_SE;
    siren.volume = 0.25f;
    siren.maxDistance = 45.0f;
    // Starts by itself once enabled, so nothing here has to play it.
    siren.loops = siren.isSpatial = siren.playsWhenEnabled = true;
}

/// Slower than the deer, but there are many: it lowers its head and butts.
void BuildSheep(SceneObject& root)
{
    EnemyBody body = AddEnemyBody(root, EnemyType::Sheep, AddSheep(root));
    AddHunt(body, 5.0f, 2.5f, "Butt");
    AddStrike(body, {.name = "Butt", .next = "Rest"});
    AddRest(body, "Rest", 1.4f);
}

/// Outruns the deer, kicks, and is off again.
void BuildRabbit(SceneObject& root)
{
    EnemyBody body = AddEnemyBody(root, EnemyType::Rabbit, AddRabbit(root), {.turnSpeed = 600, .acceleration = 25});
    AddHunt(body, 8.0f, 4.0f, "Kick");
    AddStrike(body, {.name = "Kick", .next = "Hop Off"});
    // The retreat leads to "Rest", so the rabbit gets its breath back away from the deer.
    AddRetreat(body, "Hop Off", 7.0f, 0.9f, "Rest");
    AddRest(body, "Rest", 1.2f);
}

/// Rams from a distance, then stalls and backs up.
void BuildPandaCar(SceneObject& root)
{
    EnemyBody body = AddEnemyBody(root, EnemyType::Car_Panda, AddPandaCar(root),
                                  {.turnSpeed = 200, .acceleration = 12, .tumbles = false});
    // Replaces the "Health Bar" child that `AddEnemyBody` has just assigned, so it must come after
    // that call.
    body.controller.HPBarAndRagdollPosition = root;
    body.controller.Died.Add(
        root, [&root] { EffectManager::EffectPlay(EffectType::Explosion_M, root.Position() + axis::up); });
    AddSiren(root);

    AddHunt(body, 8.0f, 12.0f, "Ram");
    AddCharge(body, {.name = "Ram", .next = "Stall"});
    body.graph.AddState("Stall").With<TimeTransition>(1.8f, 2.6f, "Reverse");
    // The negative speed turns the approach into backing away, by some three metres at most in its
    // one second.
    body.graph.AddState("Reverse").With<AgentApproach>(-3.0f).With<TimeTransition>(1.0f, hunt);
}

// Just a physics body, with no controller, hit box or graph.
void BuildPandaCarWreck(SceneObject& root)
{
    const MeshPtr mesh = PandaCarWreck();
    root.SetLayer(Layer::EnemyRagdoll);
    root.Add<MeshRenderer>().mesh = mesh;
    auto& box = root.Add<BoxCollider>();
    // The bounds need not be centred on the origin, so the box takes their middle as well as their
    // size.
    box.centre = mesh->bounds.Centre();
    box.size = mesh->bounds.Size();

    // The blast flips it over.
    auto& wreck = root.Add<Rigidbody>();
    wreck.SetMass(300.0f);
    // Set directly, so the mass has no part in it. Under gravity of 9.81, 7 up means a rise of
    // about 2.5 and 1.4 seconds in the air.
    wreck.SetVelocity({0.0f, 7.0f, 0.0f});
    wreck.SetAngularVelocity({1.0f, 0.5f, 2.0f});
}

/// Gallops through from afar, and next time comes close to lash out.
void BuildHorse(SceneObject& root)
{
    // `BuildBigHorse` starts from this horse too, so changes here reach it as well.
    EnemyBody body = AddEnemyBody(root, EnemyType::Horse, AddHorse(root), {.turnSpeed = 240});
    AddHunt(body, 8.5f, 15.0f, "Choose");
    // Takes the links in turn, one for each hunt that ends; both attacks lead to "Rest".
    body.graph.AddState("Choose").With<OrderTransition>(std::vector<StateLink>{"Gallop", "Close In"});
    AddCharge(body, {.name = "Gallop", .next = "Rest"});
    AddCloseIn(body, "Close In", 8.5f, 3.2f, "Kick");
    AddStrike(body, {.name = "Kick", .next = "Rest"});
    AddRest(body, "Rest", 1.5f);
}

/// Three short dashes in a row, each aimed anew, and then it is out of breath.
void BuildZebra(SceneObject& root)
{
    EnemyBody body = AddEnemyBody(root, EnemyType::Zebra, AddZebra(root));
    AddHunt(body, 7.5f, 7.0f, "Dash");
    AddCharge(body, {.name = "Dash", .next = "Count"});
    // Reached after every dash, the first of which comes from the hunt. Two "Dash" links thus make
    // three dashes, and the third count leads to "Rest".
    body.graph.AddState("Count").With<OrderTransition>(std::vector<StateLink>{"Dash", "Dash", "Rest"});
    AddRest(body, "Rest", 3.0f);
}

} // namespace vorrel

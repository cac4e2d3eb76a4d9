/*
 * Makes the deer's body solid and able to move: a rigidbody with a lying capsule, gravity,
 * locomotion with its input, and footsteps with sound and dust. AddLegs runs these steps and
 * copies the movement tuning into the components, so the speeds and jump heights are changed in
 * the tuning and not here.
 */
#include "content/data/player_tuning.h"
#include "content/player/player_particles.h"
#include "content/player/player_parts.h"
#include "content/sounds/player_sounds.h"
#include "engine/physics/collider.h"
#include "game/audio/sound_manager.h"
#include "game/player/movement/animal_input.h"
#include "game/player/movement/gravity_controller.h"
#include "kits/locomotion/footsteps.h"

namespace vorrel::player {
namespace {

void AddSolidBody(VorrelManager& hub, SceneObject& body)
{
    body.SetLayer(Layer::PlayerBody);
    auto& rigidbody = body.Add<Rigidbody>();
    rigidbody.SetMass(70.0f);
    rigidbody.SetContinuous(true);

    auto& trunk = body.Add<CapsuleCollider>();
    trunk.along = CapsuleCollider::Axis::Z;
    trunk.centre = {0.0f, bodyMiddle, 0.1f};
    // The capsule lies along the body and its height counts from tip to tip. Centred at 0.1, it
    // runs from 0.7 behind the origin to 0.9 ahead.
    trunk.radius = 0.38f;
    trunk.height = 1.6f;
    // Without friction the trunk slides along what it touches instead of being held back by it.
    trunk.material.friction = 0.0f;

    SceneObject& prop = body.AddChild("Pause Prop");
    prop.SetLayer(Layer::PlayerBody);
    auto& legs = prop.Add<SphereCollider>();
    legs.radius = 0.25f;
    // The ball spans heights from 0.05 to 0.55, filling space near the ground below the trunk's
    // centre.
    legs.centre = axis::up * 0.3f;
    hub.inPauseCollider = legs;
}

void AddFootsteps(SceneObject& body, const Deer& deer)
{
    auto& source = body.Add<AudioSource>();
    source.group = SoundManager::audioMixer_SE;

    auto& footsteps = body.Add<Footsteps>();
    footsteps.feet.assign(deer.feet.begin(), deer.feet.end());
    footsteps.sounds = sounds::DeerFootsteps();
    footsteps.jumpSound = sounds::DeerJump();
    footsteps.landingSound = sounds::DeerLanding();
    footsteps.source = source;
    footsteps.dust = AddHoofDust(body.AddChild("Dust"));
}

} // namespace

void AddLegs(VorrelManager& hub, SceneObject& body, const Deer& deer)
{
    AddSolidBody(hub, body);
    const data::PlayerTuning::Movement& tuned = data::Player()->Legs;
    // Gravity is given twice from one value: here as a downward vector, and to the locomotion as a
    // plain size. Both must change together.
    body.Add<GravityController>().localGravity = axis::down * tuned.gravity;
    auto& animal = body.Add<AnimalLocomotion>();
    animal.gravity = tuned.gravity;
    animal.walkSpeed = tuned.walkSpeed;
    animal.trotSpeed = tuned.trotSpeed;
    animal.runSpeed = tuned.runSpeed;
    animal.runDelay = tuned.runDelay;
    animal.runBuildUp = tuned.runBuildUp;
    animal.rollSpeed = tuned.rollSpeed;
    animal.rollTime = tuned.rollTime;
    animal.acceleration = tuned.acceleration;
    animal.airAcceleration = tuned.airAcceleration;
    animal.turnSpeed = tuned.turnSpeed;
    animal.jumpHeightUnit = tuned.jumpHeightUnit;
    animal.jumpHeightMultiplier = tuned.jumpHeightMultiplier;
    animal.legs.hipHeight = bodyMiddle;
    // Adds to the default layers instead of replacing them, so the legs also take account of
    // enemies' hit colliders.
    animal.legs.layers = animal.legs.layers | Layer::EnemyHitCollider;
    body.Add<AnimalInput>();
    AddFootsteps(body, deer);
}

} // namespace vorrel::player

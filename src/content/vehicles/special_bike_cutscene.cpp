#include "content/vehicles/special_bike_cutscene.h"

#include "content/creatures/deer.h"
#include "content/creatures/rig/skeleton.h"
#include "content/cutscenes/stage.h"
#include "content/sounds/engine_sounds.h"
#include "content/vehicles/vehicle_kinds.h"
#include "content/vehicles/vehicle_models.h"
#include "engine/scene/find.h"
#include "game/world/cutscenes/city_timeline_manager.h"

namespace vorrel {
namespace {

constexpr float length = 5.5f; ///< Seconds.
constexpr ImpulseShape roar{.amplitude = 0.12f, .duration = 0.6f};

void AddStandingDeer(SceneObject& body)
{
    AddDeer(body).animator->SetBool("Grounded", true);
}

void SpecialBike(Stage& stage)
{
    stage.HideLiveCast();
    const VehicleKind& bike = *KindOf(CityVehicleType::AKIRA);
    stage.Prop(BodyOf(bike), {});
    for (const WheelPlace& wheel : bike.wheels)
        stage.Prop(WheelMesh(wheel.radius, wheel.width, bike.hub), wheel.centre);
    Actor deer = stage.Cast(AddStandingDeer, {-4.0f, 0, -3.0f}, 50.0f);

    // It comes round the corner and stops dead.
    stage.Shot(0.0f, 2.0f, {{-6, 1.2f, -6}, {-3, 1, -2}}, {{-5, 1.4f, -5}, {-1.5f, 1, -1}});
    deer.WalkTo(0.2f, 1.8f, {-1.2f, 0, -1.0f});
    // The bike, low and close, from its nose to its tail.
    stage.Shot(2.0f, 3.6f, {{2.2f, 0.5f, 2.6f}, {0, 0.7f, 0.4f}, 40}, {{2.6f, 0.6f, -2.2f}, {0, 0.7f, -0.3f}, 40});
    stage.Sound(2.4f, sounds::EngineSounds(false).accelLow, 0.6f);
    // Its eyes on the bike; the engine answers.
    stage.Shot(3.6f, length, {{-2.6f, 1.6f, -2.6f}, {-0.6f, 0.9f, 0}, 50}, {{-3.4f, 2.0f, -3.4f}, {0, 0.8f, 0}, 58});
    deer.Joint(bone::head).TurnTo(3.7f, 4.3f, {20, 30, 0});
    stage.Sound(4.2f, sounds::EngineSounds(false).accelHigh);
    stage.Shake(4.2f, roar);
}

} // namespace

void AddSpecialBikeCutscene(Scene& scene)
{
    CityTimelineManager* cutscenes = FindFirst<CityTimelineManager>(); // Its creation hook is still to come.
    if (cutscenes)
        cutscenes->NormalPlayables[PlayableType::AKIRA] =
            AddCutscene(scene, "Special Bike", city::place::specialBike, length, SpecialBike);
}

} // namespace vorrel

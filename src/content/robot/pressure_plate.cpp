/*
 * Builds a floor plate for a key of one kind, and gives the deer's hit box its key. Mesh, trigger
 * and switch share the plate object, while the rim is a separate child of the base.
 */
#include "content/robot/pressure_plate.h"

#include "content/robot/robot_models.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/player/health/vhitbox.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {
namespace {

constexpr float plateRadius = 2.0f;
constexpr float plateSink = 0.12f;  ///< How far a plate goes down, in metres.
constexpr float plateTravel = 0.6f; ///< Seconds.

} // namespace

void GiveTheDeerItsKey()
{
    // Without a manager or a hit box the call does nothing, so it must come again once both exist.
    const VorrelManager* hub = VorrelManager::Instance();
    if (hub && hub->VHitboxScript && !hub->VHitboxScript->Object().Get<plates::SwitchKey>())
        hub->VHitboxScript->Object().Add<plates::SwitchKey>().KeyType = plates::SwitchKeyType::Deer;
}

plates::Switch& AddPressurePlate(Scene& scene, std::string name, const city::Place& at, plates::SwitchKeyType key,
                                 const Color& mark)
{
    SceneObject& base = scene.Add(std::move(name), at.position, at.Rotation());
    base.AddChild("Rim").Add<MeshRenderer>().mesh = models::PlateRim(plateRadius);
    SceneObject& plate = base.AddChild("Plate");
    plate.SetLayer(Layer::Zone);
    plate.Add<MeshRenderer>().mesh = models::PressurePlate(plateRadius, mark);
    auto& trigger = plate.Add<BoxCollider>();
    // At radius 2 this is 3.2 m square, and the centre at 0.5 makes it reach from the plate's
    // origin to 1 m above it.
    trigger.size = {plateRadius * 1.6f, 1.0f, plateRadius * 1.6f};
    trigger.centre = {0, 0.5f, 0};
    trigger.SetTrigger(true);
    auto& press = plate.Add<plates::Switch>();
    press.Z_Normal = 0;
    press.Z_Pressd = -plateSink;
    press.duration = plateTravel;
    press.keyType = key;
    return press;
}

} // namespace vorrel

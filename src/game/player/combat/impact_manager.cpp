/*
 * Initialize makes the scene holder and fills the pools; AddImpact then takes an effect from its
 * pool, or loads one when the pool gives none, and places it under the holder. ImpactForce stands
 * apart and just pushes a body.
 */
#include "game/player/combat/impact_manager.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "engine/scene/world.h"
#include "game/player/combat/destroy_on_particles_done.h"
#include "game/player/combat/loader.h"
#include "game/player/combat/pool_manager.h"

namespace vorrel {
namespace {

constexpr const char* folder = "Effects/";
constexpr const char* holderName = "EffectsParent";

struct ImpactPool {
    const char* name;
    int amount;
};

constexpr ImpactPool impactPools[] = {{"Ricochet", 15}, {"BloodSplatsLQ", 10}, {"VehicleCollision", 3}};

constexpr float forceScale = 80.0f;
constexpr float lift = 1.7f;
constexpr float torqueScale = 1000.0f;

// Looked up by name on each call, so a holder that has gone is made again.
SceneObject& Holder()
{
    SceneObject* found = FindObject(holderName);
    return found ? *found : NewObject(holderName);
}

} // namespace

void ImpactManager::Initialize()
{
    impactCounter = 0;
    Holder();
    for (const ImpactPool& pool : impactPools)
        PoolManager::CreatePool(folder, pool.name, pool.amount);
}

SceneObject* ImpactManager::AddImpact(const std::string& anImpact, const HitData& aHitData, bool aDelete)
{
    ++impactCounter;
    SceneObject* impact = PoolManager::GetObjectFromPool(anImpact);
    // "Ricochet" becomes "Effects/Ricochet_Prefab" here, and the loader adds its own folder in
    // front.
    if (!impact)
        impact = Loader::LoadSceneObject(folder + anImpact + "_Prefab");
    if (!impact)
        return nullptr;
    impact->SetPosition(aHitData.position);
    if (aDelete)
        impact->Add<DestroyOnParticlesDone>().Initialize(anImpact);
    impact->SetParent(&Holder());
    return impact;
}

void ImpactManager::ImpactForce(Rigidbody& aRigidBody, const Vec3& aDirection, float aStrength)
{
    const float r = Random().Range(0.3f, 1.0f);
    const float mass = aRigidBody.Mass();
    // The upward part grows with the mass: for mass 2, r 0.5 and strength 1 it is (1 + 1.7) * 80 =
    // 216, against 80 along a unit direction.
    aRigidBody.AddForce((aDirection + axis::up * (r * mass + lift)) * aStrength * forceScale);
    // The integer range leaves out 21, so the turn is 70 to 110 degrees and a level push gets a
    // roughly sideways spin axis.
    const float turn = float(Random().Range(-20, 21) + 90);
    aRigidBody.AddTorque(AngleAxis(turn, axis::up) * aDirection * torqueScale);
}

} // namespace vorrel

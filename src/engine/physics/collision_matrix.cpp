#include "engine/physics/collision_matrix.h"

#include <array>

namespace vorrel::physics {
namespace {

using enum Layer;

constexpr int layerCount = 32;
constexpr LayerMask surroundings = Default | Scenery | Ground | Ledge;

struct Row {
    Layer layer;
    LayerMask meets;
};

/// Each pair needs naming only once. Ragdolls and debris do not meet their own kind: their parts start out overlapping,
/// and heaps of them would cost more than the rest of the city.
constexpr Row rows[] = {
    {Default, surroundings},
    {Scenery, surroundings},
    {Ledge, surroundings},
    {Ladder, Default},
    {CivilMarker, PlayerBody},
    {PlayerBody, surroundings | EnemyHitCollider | Ladder},
    {PlayerRagdoll, surroundings | EnemyHitCollider},
    {EnemyHitCollider, surroundings},
    {EnemyRagdoll, surroundings},
    {NPCRagdoll, surroundings | PlayerBody | PlayerRagdoll},
    {Debris, surroundings},
    {PlayerVolume, Default | CivilMarker | EnemyHitCollider | EnemyRagdoll | NPCRagdoll | Debris | Ladder},
    {PlayerHitBox, Default | EnemyVolume},
    {Shoreline, PlayerBody | PlayerRagdoll},
    {PlayerBarrier, PlayerBody | PlayerRagdoll},
    {Pull, Default | EnemyHitCollider | EnemyRagdoll | NPCRagdoll | Debris},
    {Zone, Default | PlayerBody | PlayerRagdoll | PlayerVolume | PlayerHitBox | EnemyHitCollider | EnemyRagdoll},
};

constexpr std::array<LayerMask, layerCount> MakeMatrix()
{
    std::array<LayerMask, layerCount> matrix{};
    for (const auto& [layer, meets] : rows) {
        matrix[int(layer)] = matrix[int(layer)] | meets;
        for (int other = 0; other < layerCount; ++other) {
            if (meets.Contains(Layer(other)))
                matrix[other] = matrix[other] | layer;
        }
    }
    return matrix;
}

} // namespace

LayerMask LayersMeeting(Layer layer)
{
    static constexpr auto matrix = MakeMatrix();
    return matrix[int(layer)];
}

} // namespace vorrel::physics

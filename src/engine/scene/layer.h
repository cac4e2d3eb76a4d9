#pragma once

#include <cstdint>

namespace vorrel {

/// What an object is to physics. Which layers meet is set in physics/collision_matrix.cpp.
enum class Layer {
    Default = 0, ///< Buildings, props and everything else that can be hit.
    CivilMarker = 1,
    Scenery = 2,        ///< Solid, but neither a target nor in the camera's way: railings, invisible walls.
    NPCRagdoll = 8,     ///< Townsfolk's and animals' limbs, which the deer runs into.
    PlayerBody = 9,     ///< The capsule that walks.
    PlayerRagdoll = 10, ///< The limbs that swing.
    EnemyRagdoll = 11,  ///< Limbs and dead bodies.
    Debris = 12,        ///< Fragments: they land and can be kicked, but block nobody.
    PlayerVolume = 13,  ///< The player's attack volumes and checkers.
    EnemyVolume = 14,   ///< Enemies' attack volumes: they meet only the player's hit box.
    Zone = 15,          ///< Places that notice the player, or that the player's checkers notice.
    Ledge = 16,         ///< An edge that the human form climbs; otherwise solid like Default.
    PlayerHitBox = 18,
    EnemyHitCollider = 19,
    Ladder = 20,
    Pull = 21,      ///< Volumes that take up loose bodies, like a tractor beam: they meet what can be carried off.
    Shoreline = 22, ///< Unseen walls round the island's edge that hold back the player's body and limbs alone.
    PlayerBarrier =
        23,      ///< Moving parts that hold back the player's body and limbs, and nothing else: a capstan's bars.
    Ground = 29, ///< Never a target for the neck.
};

/// A set of layers: bit n stands for layer n.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1u << int(layer)) {}
    constexpr explicit LayerMask(std::uint32_t layerBits) : bits(layerBits) {}

    static constexpr LayerMask All() { return LayerMask(~0u); }

    constexpr bool Contains(Layer layer) const { return bits >> int(layer) & 1; }
    constexpr std::uint32_t Bits() const { return bits; }
    constexpr LayerMask operator~() const { return LayerMask(~bits); }
    bool operator==(const LayerMask&) const = default;

private:
    std::uint32_t bits = 0;
};

constexpr LayerMask operator|(LayerMask a, LayerMask b)
{
    return LayerMask(a.Bits() | b.Bits());
}

constexpr LayerMask operator|(Layer a, Layer b)
{
    return LayerMask(a) | LayerMask(b);
}

} // namespace vorrel

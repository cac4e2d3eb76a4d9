#include "engine/physics/bullet/collider_tree.h"

namespace vorrel::physics {
namespace {

/// A collider that has moved gets this many metres of room, so that its next moves leave the tree as it is.
constexpr btScalar roomToMove = 0.3;

} // namespace

void ColliderTree::Place(ColliderState& collider)
{
    btDbvtVolume volume = btDbvtVolume::FromMM(collider.low, collider.high);
    if (collider.leaf) {
        tree.update(collider.leaf, volume, roomToMove);
        return;
    }
    collider.leaf = tree.insert(volume, &collider);
    if (collider.isTrigger)
        triggers.insert(std::ranges::upper_bound(triggers, collider.serial, {}, &ColliderState::serial), &collider);
}

void ColliderTree::Remove(ColliderState& collider)
{
    if (!collider.leaf)
        return;
    tree.remove(std::exchange(collider.leaf, nullptr));
    const auto listed = std::ranges::lower_bound(triggers, collider.serial, {}, &ColliderState::serial);
    if (listed != triggers.end() && *listed == &collider)
        triggers.erase(listed);
}

const std::vector<ColliderState*>& ColliderTree::Within(const btVector3& low, const btVector3& high, LayerMask layers)
{
    collector.found.clear();
    collector.layers = layers;
    tree.collideTVNoStackAlloc(tree.m_root, btDbvtVolume::FromMM(low, high), stack, collector);
    std::erase_if(collector.found,
                  [&](const ColliderState* near) { return !TestAabbAgainstAabb2(low, high, near->low, near->high); });
    return collector.found;
}

const std::vector<ColliderState*>& ColliderTree::Along(const btVector3& from, const btVector3& direction,
                                                       btScalar length, const btVector3& extent, LayerMask layers)
{
    btVector3 inverse = Zero();
    unsigned signs[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
        signs[i] = inverse[i] < 0;
    }
    // A ray that runs exactly along the face of a box would miss it.
    const btVector3 reach = extent + btVector3(edgeMargin, edgeMargin, edgeMargin);
    collector.found.clear();
    collector.layers = layers;
    tree.rayTestInternal(tree.m_root, from, from + direction * length, inverse, signs, length, -reach, reach, stack,
                         collector);
    return collector.found;
}

void ColliderTree::Collector::Process(const btDbvtNode* leaf)
{
    auto* collider = static_cast<ColliderState*>(leaf->data);
    if (layers.Contains(collider->layer))
        found.push_back(collider);
}

} // namespace vorrel::physics

/*
 * Keeps colliders in one bounding box tree per layer and answers box and path searches from them.
 * Place and Remove maintain the trees along with a list of triggers sorted by serial, using the
 * leaf pointer kept in each collider to tell whether it is in. Searches share one stack and one
 * result list, so a result has to be used up before the next search.
 */
#include "engine/physics/bullet/collider_tree.h"

#include <bit>

namespace vorrel::physics {
namespace {

/// A collider that has moved gets this many metres of room, so that its next moves leave the tree as it is.
constexpr btScalar roomToMove = 0.3;

} // namespace

void ColliderTree::Place(ColliderState& collider)
{
    btDbvtVolume volume = btDbvtVolume::FromMM(collider.low, collider.high);
    if (collider.leaf && collider.leafLayer == collider.layer) {
        // The tree changes only when the box leaves the stored one. A box stored as 0 to 1 that
        // moves to 0.1 to 1.1 is stored as -0.2 to 1.4, and a further move to 0.3 to 1.3 costs
        // nothing.
        trees[std::size_t(collider.layer)].update(collider.leaf, volume, roomToMove);
        return;
    }
    if (collider.leaf) // It has gone over to another layer.
        trees[std::size_t(collider.leafLayer)].remove(std::exchange(collider.leaf, nullptr));
    else if (collider.isTrigger)
        triggers.insert(std::ranges::upper_bound(triggers, collider.serial, {}, &ColliderState::serial), &collider);
    // Kept apart from the collider's layer, which Measure may change while the leaf is still in
    // the old tree.
    collider.leafLayer = collider.layer;
    collider.leaf = trees[std::size_t(collider.layer)].insert(volume, &collider);
}

void ColliderTree::Remove(ColliderState& collider)
{
    if (!collider.leaf)
        return;
    trees[std::size_t(collider.leafLayer)].remove(std::exchange(collider.leaf, nullptr));
    // Looked up whatever isTrigger says now, as it may have changed since the collider was listed;
    // the pointer decides.
    const auto listed = std::ranges::lower_bound(triggers, collider.serial, {}, &ColliderState::serial);
    if (listed != triggers.end() && *listed == &collider)
        triggers.erase(listed);
}

void ColliderTree::Tidy()
{
    for (btDbvt& tree : trees) {
        if (tree.m_root)
            tree.optimizeIncremental(1);
    }
}

template <class Visit>
void ColliderTree::Search(LayerMask layers, const Visit& visit)
{
    collector.found.clear();
    // Each round clears the lowest set bit: 1010 in binary visits layer 1, then layer 3.
    for (std::uint32_t bits = layers.Bits(); bits != 0; bits &= bits - 1) {
        btDbvt& tree = trees[std::size_t(std::countr_zero(bits))];
        if (tree.m_root)
            visit(tree);
    }
}

const std::vector<ColliderState*>& ColliderTree::Within(const btVector3& low, const btVector3& high, LayerMask layers)
{
    const btDbvtVolume box = btDbvtVolume::FromMM(low, high);
    Search(layers, [&](btDbvt& tree) { tree.collideTVNoStackAlloc(tree.m_root, box, stack, collector); });
    // Stored boxes may include the room to move, so hits are checked against the colliders' true
    // boxes.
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
        // Bullet's ray test multiplies by the inverse, so an axis without motion gets a huge
        // number instead of a division by zero. A sign of 1 makes the ray enter by the upper face,
        // as on y for a direction of (0, -1, 0).
        inverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
        signs[i] = inverse[i] < 0;
    }
    // A ray that runs exactly along the face of a box would miss it.
    const btVector3 reach = extent + btVector3(edgeMargin, edgeMargin, edgeMargin);
    const btVector3 to = from + direction * length;
    // The moving box is searched for as a ray against boxes grown by its reach. Hits are not
    // checked against true boxes here, so some may be near misses.
    Search(layers, [&](btDbvt& tree) {
        tree.rayTestInternal(tree.m_root, from, to, inverse, signs, length, -reach, reach, stack, collector);
    });
    return collector.found;
}

void ColliderTree::Collector::Process(const btDbvtNode* leaf)
{
    found.push_back(static_cast<ColliderState*>(leaf->data));
}

} // namespace vorrel::physics

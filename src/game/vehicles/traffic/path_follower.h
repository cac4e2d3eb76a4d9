#pragma once

#include "game/core/update_from_ex.h"
#include "game/vehicles/traffic/node_script.h"

#include <optional>

namespace vorrel {

/// What both kinds of traffic path share: the nodes, the points sampled from them, and the speed between them.
class PathFollower : public UpdateFromEx {
public:
    std::vector<Ref<NodeScript>> Nodes; ///< In driving order.
    float RotationSpeed = 0.0f;
    float NodeThreshold = 0.25f; ///< How near a point counts as reached. Very slow and fast paths choose their own.
    bool Repeat = true;
    bool ReverseDirections = false; ///< Drives the points backwards; speeds and stops keep their forward order.
    bool SingleSpeedForAllNodes = false;
    float SingleSpeed = 0.0f;
    Ref<SceneObject> NodeParent; ///< Must stand still, so it cannot lie below the car.

    /// Appends a node under `NodeParent`, which is made if there is none.
    NodeScript& AddNode(const Vec3& position);

    /// Links the nodes up and works out their curves. Call it after the last `AddNode`.
    void ClosePath();

    /// Takes the children of `NodeParent` as the nodes.
    void CollectNodes();

protected:
    struct Point {
        Vec3 position;
        Ref<NodeScript> ends; ///< The node that is passed here; none within a curve.
    };

    std::vector<Point> points;

    /// Samples the path, and says whether there is enough of it to drive.
    bool SetUp(int numberOfTurnPoints);

    /// The last node stands in for those beyond it. Null once the nodes have been destroyed.
    NodeScript* NodeAt(size_t index) const;

    /// The speed of a car at `position` that heads for that node, or none if it has come to its stop.
    std::optional<float> SpeedTowards(size_t nodeIndex, const Vec3& position) const;

private:
    void ChooseSpeedClass();
};

} // namespace vorrel

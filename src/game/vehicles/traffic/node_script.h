#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

class PathFollower;

/// One node of one car's path: a plain waypoint, a corner to curve around, or a place to stop.
class NodeScript : public Component {
public:
    bool CurvePoint = false; ///< A curve node is never a stop node as well.
    bool StopPoint = false;
    bool SmoothStopping = false; ///< Slows down all the way from the node before, and speeds up to the node after.
    float StopTime = 1.0f;       ///< Only a CarPathBackup waits this long.
    float EntryDistance = 2.0f;
    float ExitDistance = 2.0f;
    float Speed = 15.0f; ///< In m/s, while the car heads for this node.
    Ref<NodeScript> BefNode;
    Ref<NodeScript> AftNode;
    Vec3 CurveStartPoint;
    Vec3 CurveEndPoint;
    Ref<PathFollower> Car;

    bool IsStop() const { return StopPoint && !CurvePoint; }
    bool IsSmoothStop() const { return IsStop() && SmoothStopping; }

    /// Works the curve's two ends out from the neighbours. A node that lacks one becomes a plain waypoint.
    void DeriveCurve();

    /// `t` runs from 0 at the curve's start to 1 at its end.
    Vec3 PointOnCurve(float t) const;

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;
};

} // namespace vorrel

/*
 * Shapes a node's curve, and keeps the neighbours' links and the car's list in order as nodes come
 * and go.
 */
#include "game/vehicles/traffic/node_script.h"

#include "game/vehicles/traffic/path_follower.h"

namespace vorrel {

void NodeScript::DeriveCurve()
{
    CurvePoint = CurvePoint && BefNode && AftNode;
    if (!CurvePoint)
        return;
    const Vec3 corner = Object().Position();
    CurveStartPoint = corner + Normalized(BefNode->Object().Position() - corner) * EntryDistance;
    // With an `ExitDistance` of 2 the curve ends 2 m from the corner, however far off the next
    // node is.
    CurveEndPoint = corner + Normalized(AftNode->Object().Position() - corner) * ExitDistance;
}

Vec3 NodeScript::PointOnCurve(float t) const
{
    const float rest = 1.0f - t;
    // A quadratic Bezier curve: at 0.5 it takes a quarter of each end and half of the corner, so
    // it bends towards the corner without touching it.
    return rest * rest * CurveStartPoint + 2.0f * t * rest * Object().Position() + t * t * CurveEndPoint;
}

void NodeScript::OnFirstFrame()
{
    if (!Car || std::ranges::count(Car->Nodes, this, &Ref<NodeScript>::Get) > 0)
        return;
    if (AftNode)
        AftNode->BefNode = this;
    if (BefNode)
        BefNode->AftNode = this;
    Car->CollectNodes();
}

void NodeScript::OnDestroyed()
{
    if (Car)
        std::erase_if(Car->Nodes, [this](const Ref<NodeScript>& node) { return node.Get() == this; });
    if (BefNode)
        BefNode->AftNode = AftNode;
    if (AftNode)
        AftNode->BefNode = BefNode;
}

} // namespace vorrel

/*
 * Builds the node list, samples it into points and works out the speed along it. Nodes are added
 * or collected first, then `ClosePath` links them and derives their curves, and `SetUp` turns them
 * into points. While driving, `SpeedTowards` is asked with a count of passed nodes, not with a
 * point index.
 */
#include "game/vehicles/traffic/path_follower.h"

#include "engine/base/log.h"

#include <limits>

namespace vorrel {
namespace {

constexpr float startingSpeed = 2.0f;
constexpr float standstillSpeed = 0.05f;

struct SpeedClass {
    float from;
    float below;
    float nodeThreshold;
    float rotationSpeed;
};

/// Paths of 12 to 20 m/s keep the car's own settings.
constexpr SpeedClass speedClasses[] = {
    {0, 12, 0.35f, 30},     {20, 50, 0.95f, 100},   {50, 100, 1.35f, 120},
    {100, 200, 1.55f, 150}, {200, 300, 2.75f, 250}, {300, std::numeric_limits<float>::infinity(), 2.5f, 350},
};

} // namespace

NodeScript& PathFollower::AddNode(const Vec3& position)
{
    if (!NodeParent)
        NodeParent = NewObject("NodeParent");
    SceneObject& object = NodeParent->AddChild("Node");
    object.SetPosition(position);
    auto& node = object.Add<NodeScript>();
    node.Car = this;
    // Being listed already keeps the node from collecting the whole path again on its own first
    // frame.
    Nodes.emplace_back(node);
    return node;
}

void PathFollower::ClosePath()
{
    for (size_t index = 0; index < Nodes.size(); ++index) {
        // For the last of three nodes this is 0. Without `Repeat` that link is left out, so the
        // ends of an open path lack a neighbour and cannot be curves.
        const size_t next = (index + 1) % Nodes.size();
        if (next > 0 || Repeat) {
            Nodes[index]->AftNode = Nodes[next];
            Nodes[next]->BefNode = Nodes[index];
        }
    }
    for (const Ref<NodeScript>& node : Nodes) {
        // A curve needs both neighbours, so this waits until all links are set.
        node->DeriveCurve();
        if (SingleSpeedForAllNodes)
            node->Speed = SingleSpeed;
    }
}

void PathFollower::CollectNodes()
{
    if (!NodeParent)
        return;
    const auto found = NodeParent->GetAllInChildren<NodeScript>(Inactive::Include);
    Nodes.assign(found.begin(), found.end());
}

bool PathFollower::SetUp(int numberOfTurnPoints)
{
    if (Nodes.size() < 2) {
        Log("Too few nodes to follow");
        return false;
    }
    ChooseSpeedClass();
    for (const Ref<NodeScript>& node : Nodes) {
        // With 10 turn points `t` runs from 0 to 8/9; the curve's end, pushed below with its node,
        // is the tenth.
        for (int turn = 0; node->CurvePoint && turn < numberOfTurnPoints - 1; ++turn)
            points.push_back({node->PointOnCurve(float(turn) / float(numberOfTurnPoints - 1)), {}});
        points.push_back({node->CurvePoint ? node->CurveEndPoint : node->Object().Position(), node});
    }
    if (ReverseDirections)
        std::ranges::reverse(points);
    return true;
}

void PathFollower::ChooseSpeedClass()
{
    float sum = 0.0f;
    for (const Ref<NodeScript>& node : Nodes)
        sum += node->Speed;
    const float average = sum / float(Nodes.size());
    for (const SpeedClass& speedClass : speedClasses) {
        if (average >= speedClass.from && average < speedClass.below) {
            NodeThreshold = speedClass.nodeThreshold;
            RotationSpeed = speedClass.rotationSpeed;
        }
    }
}

NodeScript* PathFollower::NodeAt(size_t index) const
{
    // The empty list is tested first, since `Nodes.size() - 1` would wrap round to a huge index.
    return Nodes.empty() ? nullptr : Nodes[std::min(index, Nodes.size() - 1)].Get();
}

std::optional<float> PathFollower::SpeedTowards(size_t nodeIndex, const Vec3& position) const
{
    const NodeScript* node = NodeAt(nodeIndex);
    if (!node)
        return std::nullopt;
    if (nodeIndex == 0) // Nothing to measure the slowing from.
        return node->Speed;

    const NodeScript& previous = *NodeAt(nodeIndex - 1);
    const Vec3 from = previous.Object().Position();
    const float progress = InverseLerp(0.0f, Distance(from, node->Object().Position()), Distance(from, position));
    if (!node->IsSmoothStop())
        return previous.IsSmoothStop() ? Lerp(startingSpeed, node->Speed, progress) : node->Speed;
    const float speed = Lerp(node->Speed, 0.0f, progress);
    // Braking from 15 m/s gives 7.5 halfway. The speed shrinks with the distance left, so the
    // point itself would be approached ever more slowly; below the threshold the approach ends
    // instead.
    return speed > standstillSpeed ? std::optional(speed) : std::nullopt;
}

} // namespace vorrel

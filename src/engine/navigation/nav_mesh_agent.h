#pragma once

#include "engine/navigation/nav_mesh_surface.h"

struct dtCrowdAgent;

namespace vorrel {

class NavMeshLink;

/// Finds its way over the scene's NavMeshSurface and keeps clear of other agents. It takes its place on the mesh in its
/// first frame, if it stands near it, and takes orders before that too. While it moves its object, whatever else moves
/// the object (a lunge, root motion) moves the agent as far as the mesh allows.
class NavMeshAgent : public Component {
public:
    float radius = 0.5f;
    float speed = 3.5f;            ///< In m/s.
    float angularSpeed = 360.0f;   ///< In degrees a second.
    float acceleration = 12.0f;    ///< In m/s².
    float stoppingDistance = 0.0f; ///< It halts this far from the end of its path.
    float baseOffset = 0.0f;       ///< The object's height above the ground.
    bool updatePosition = true;    ///< Without it the agent only plans: see SetNextPosition and DesiredVelocity.
    bool updateRotation = true;    ///< Turns the object the way it goes.
    bool isStopped = false;        ///< Stands, but keeps its path.

    bool IsOnNavMesh() const { return slot >= 0; }

    /// Heads for the point of the mesh that is nearest to it. Cheap enough to follow a moving target with.
    void SetDestination(const Vec3& point);
    void ResetPath();

    /// The path to the last destination has not been found yet. Meanwhile it follows the one before.
    bool IsPathPending() const { return pathPending; }

    /// Along the path. Infinite while the path is pending; 0 without a destination.
    float RemainingDistance() const;

    /// How it really moved over the ground in the last frame.
    Vec3 Velocity() const { return velocity; }
    /// Where and how fast it would go if it could change its speed at once.
    Vec3 DesiredVelocity() const;
    /// The next corner of its path, which it steers for: the way round what stands between it and its destination,
    /// for a body that something else moves. Empty off the mesh and without a path.
    std::optional<Vec3> SteeringTarget() const;

    /// Puts agent and object on the mesh near the point and keeps the destination. False where there is no mesh.
    bool Warp(const Vec3& point);

    /// Tells an agent that only plans where its body has got to.
    void SetNextPosition(const Vec3& point);

    /// The link that it is crossing, or null.
    NavMeshLink* CurrentOffMeshLink() const;

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

private:
    friend class navigation::Crowd;

    dtCrowdAgent& Walker() const;
    bool TakePlace(const Vec3& point);
    void LeavePlace();
    void AskForPath();
    void Plan();
    void PrepareMove();
    void FinishMove(float seconds);
    bool IsNearPathEnd() const;
    void PlaceObject(float heightBlend);
    /// Where the mesh lies evenly over the ground, by a known drop, its height tells the ground's; elsewhere a ray
    /// looks, now and then.
    void MeasureGround(const Vec3& meshPoint, std::optional<float> drop);

    Ref<NavMeshSurface> surface;
    int slot = -1; ///< In the surface's crowd.
    std::optional<Vec3> destination;
    bool pathPending = false;
    bool isQueued = false;
    int plannedRevision = 0;
    Vec3 velocity;
    Vec3 placedAt;                 ///< Where the agent last put its object.
    Vec3 ground;                   ///< Where it last measured the ground's height.
    bool isGroundFromMesh = false; ///< Or else from a ray, which it casts again only once it has gone some way.
    float footHeight = 0.0f;
};

} // namespace vorrel

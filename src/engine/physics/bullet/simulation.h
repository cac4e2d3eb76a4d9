#pragma once

#include "engine/physics/bullet/contact_dispatcher.h"
#include "engine/physics/bullet/dynamics_world.h"
#include "engine/physics/bullet/joint_state.h"
#include "engine/scene/service.h"

namespace vorrel::physics {

/// A world's physics. Enabled colliders, bodies and joints put themselves on its lists.
class Simulation : public Service {
public:
    btRigidBody immovable{0, nullptr, nullptr}; ///< What joints to the world hold on to.
    DynamicsWorld dynamics;
    ColliderTree colliders;
    std::vector<BodyState*> bodies;
    std::vector<JointState*> joints;
    std::vector<ColliderState*> changedColliders;
    std::vector<BodyState*> changedBodies;
    std::vector<ColliderState*> passingColliders; ///< Whose fixed objects have moved since the last solve.

    std::uint64_t NextSerial() { return ++lastSerial; }
    std::int64_t SolvedSteps() const { return solvedSteps; }
    int TouchingPairs() const { return contacts.TouchingPairs(); }

    /// Works in what has changed about colliders.
    void Sync();

    /// Works in what has changed about the colliders that a query on those layers could meet; the rest waits for the
    /// next full Sync. A crowd's hit boxes move between every two of the frame's many ground probes, and placing them
    /// again for each probe that never looks at them cost more than the probes.
    void SyncFor(LayerMask layers);

    /// A collider has come onto the list of changed ones, or may now come out on any layer.
    void ForgetLeftLayers() { areLeftLayersKnown = false; }

    void BeginStep() override;
    void SolveStep() override;
    void AfterSteps() override;

private:
    void TakeWrittenPoses();
    void WakeWherePassed();
    void PrepareBodies();
    void CorrectSolve();
    void CloseJoints();

    /// Puts the objects between the last two steps; 1 is their true pose.
    void ShowPoses(float fraction);

    ContactDispatcher contacts;
    std::vector<BodyState*> awake; ///< After the last solve.
    std::vector<DynamicsWorld::WakeBox> passages;
    std::vector<const Figure*> stoppedFigures; ///< In the last solve, as a whole.
    std::uint64_t lastSerial = 0;
    std::int64_t solvedSteps = 0;
    float frameSeconds = 0.0f; ///< The game time of the frames since the last step.

    // The layers that the changed colliders left by the last SyncFor could be met on, so that the many queries that
    // look elsewhere need not go down the list again.
    LayerMask leftLayers;
    bool areLeftLayersKnown = false;
    std::uint64_t layerChangesThen = 0;
};

} // namespace vorrel::physics

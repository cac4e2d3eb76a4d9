/*
 * Takes the enemy from standing to limp and back. A tumble switches off the graph and the agent,
 * wakes the rig and schedules the throw and, if wanted, the rise. The rise is a routine that waits
 * for the body to rest near the navigation mesh before handing control back; going limp again
 * stops it, and a grab keeps a new one from starting.
 */
#include "game/world/enemies/enemy_controller.h"

#include "engine/time/clock.h"
#include "game/core/data_asset_registry.h"
#include "game/player/vorrel_manager.h"
#include "kits/behaviour_graph/agent_controller.h"
#include "kits/behaviour_graph/behaviour_graph.h"
#include "kits/puppet/puppet.h"

namespace vorrel {
namespace {

constexpr float meshReach = 10.0f;
constexpr float restingSpeed = 2.0f; ///< A body that moves faster is still flying or rolling.
constexpr float patience = 5.0f;     ///< Seconds after which one that lies out of the mesh's reach is given up.

} // namespace

void EnemyController::Tumble()
{
    // A limp body travels with its pelvis and may have left its object behind, so the direction
    // from the player is measured from the pelvis then.
    const bool isLimp = ragdollRig && ragdollRig->IsSimulated();
    Tumble((isLimp ? RootBody() : Object()).Position() - VorrelManager::VPosition());
}

void EnemyController::Tumble(const Vec3& dir)
{
    if (!isTumbleEnabled)
        return;
    BeRagdoll();
    // Timers of earlier tumbles keep running: with a wait of 3, tumbles at 0 and 2 seconds call
    // GetUp() at 3 and 5.
    After(Seconds{waitToBlowOff}, [this, dir] { BlowOff(dir); });
    if (waitToRevive > 0.0f)
        After(Seconds{waitToRevive}, [this] { GetUp(); });
}

void EnemyController::BlowOff(const Vec3& dir)
{
    Rigidbody* body = RootBody().Get<Rigidbody>();
    if (!body)
        return;
    const float force = DataAssetRegistry::Constant().FORCE_MEDIUM;
    // The length of `dir` does not matter. A level `dir` launches at 45 degrees; a steeper one
    // keeps less of its level part and so throws higher.
    body->AddForce(Normalized(Horizontal(Normalized(dir)) + axis::up) * force, ForceMode::VelocityChange);
    body->AddTorque(Vec3(force), ForceMode::VelocityChange);
}

void EnemyController::GetUp()
{
    if (Grabbed || !Object().IsActive())
        return;
    if (HP <= 0.0f)
        Log("もう死んでいる");
    else if (ragdollRig && ragdollRig->GetState() == Puppet::State::Dead && !gettingUp.IsRunning())
        gettingUp = StartRoutine(BeNotRagdoll());
}

void EnemyController::GrabbedStart()
{
    Grabbed = true;
    Voice_Damaged();
    // Not Tumble(): a grabbed body must be neither thrown nor timed to rise, and goes limp even
    // with tumbles disabled.
    BeRagdoll();
}

void EnemyController::GrabbedFinish()
{
    Grabbed = false;
    Voice_Damaged();
    // A rise that came due during the grab was dropped, so the tumble has to schedule a new one.
    Tumble();
}

void EnemyController::SetActing(bool isActing)
{
    if (behaviourGraph)
        behaviourGraph->SetEnabled(isActing);
    if (AgentController())
        AgentController()->Agent().SetEnabled(isActing);
}

void EnemyController::BeRagdoll()
{
    if (!ragdollRig)
        return;
    Log("BeRagdoll!!");
    // A rise still waiting would otherwise bring the body back to life as soon as it slowed down.
    gettingUp.Stop();
    SetActing(false);
    ragdollRig->SetEnabled(true);
    ragdollRig->SetState(Puppet::State::Dead);
    FinishPushing();
}

Routine EnemyController::BeNotRagdoll()
{
    // With no agent to put on the mesh, it gets up at once without waiting to come to rest.
    if (!AgentController()) {
        Log("AgentController ない");
        ragdollRig->SetMode(Puppet::Mode::Active);
        ragdollRig->SetState(Puppet::State::Alive);
        SetActing(true);
        co_return;
    }

    Log("Nav Stop");
    const float deadline = Time().Now() + patience;
    std::optional<Vec3> place;
    for (; !place; co_await NextFrame{}) {
        // For 5 seconds a place is sought only in frames where the pelvis is slower than 2; after
        // that, one last search is made at whatever speed.
        const bool isLate = Time().Now() > deadline;
        if (isLate || Length(ragdollRig->Pelvis().Velocity()) < restingSpeed)
            place = NavMeshSurface::NearestPoint(RootBody().Position(), meshReach);
        if (!place && isLate) {
            Die(true); // Lost at sea or on a roof: left alive, it would keep its wave from ever ending.
            co_return;
        }
    }

    Log("Nav Resume");
    ragdollRig->SetState(Puppet::State::Alive);
    SetActing(true);
    // The place found may lie up to meshReach from the pelvis, so the agent is moved there before
    // it resumes.
    AgentController()->Warp(*place);
    AgentController()->Resume();
}

SceneObject& EnemyController::RootBody() const
{
    return ragdollRig ? ragdollRig->Pelvis().Object() : Object();
}

} // namespace vorrel

/*
 * Finds a ledge ahead and holds the body to it. A capsule sweep collects wall faces, rays from
 * above look for a top on the same object, and the chosen pair of hits then feeds the clearance
 * test and the hanging pose. On entry physics is suspended while a routine slides the body into
 * place; on exit all of that is undone. The pose is read from frontHit and topHit, so a successful
 * search into frontHit has to come before entry.
 */
#include "game/player/human/third_person_abstract_climbing.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/clock.h"
#include "game/player/human/climb_ladder_ability.h"
#include "game/player/vorrel_manager.h"

namespace vorrel::TalvexController::ClimbingSystem {
namespace {

constexpr float probeRadius = 0.05f;
constexpr float wallUpLimit = 0.3f; ///< A face whose normal points up less than this is a wall.
constexpr float topUpLeast = 0.8f;  ///< A top whose normal points up more than this is a top.
constexpr float rotationShare = 0.1f;

} // namespace

SceneObject* HitRecord::Owner() const
{
    return collider ? &collider->Object() : nullptr;
}

void ThirdPersonAbstractClimbing::OnCreated()
{
    ThirdPersonAbility::OnCreated();
    if (const auto* ladder = Object().Get<ClimbLadderAbility>())
        m_LadderMask = ladder->m_LadderMask;
}

bool ThirdPersonAbstractClimbing::MayClimb()
{
    return VorrelManager::StateEquals(VSTATE::Human);
}

SceneObject& ThirdPersonAbstractClimbing::Reference()
{
    if (!hitReference) {
        SceneObject* root = &Object();
        while (root->Parent())
            root = root->Parent();
        // Created once on first use, then detached from the character's hierarchy, so that the
        // character's movement does not drag it along.
        hitReference = root->AddChild("Climbing Ledge Reference");
        hitReference->SetParent(nullptr);
    }
    return *hitReference;
}

bool ThirdPersonAbstractClimbing::CentreOnLedge(HitRecord& hit)
{
    const float r = m_CastCapsuleRadius;
    SceneObject& reference = Reference();
    // The pose supplies the sideways axis along the wall for the probes below.
    reference.SetPose(hit.point, LookRotation(-hit.normal));
    const int probes = 2 * m_Iterations;
    const float step = 3.0f * r / float(probes);
    std::optional<Vec3> first, last;
    for (int i = 0; i < probes; ++i) {
        // The probes run from 1.5 radii on the left to one step short of 1.5 on the right. With a
        // radius of 0.2 they start at -0.3, and the outermost touches must lie at least 0.2 apart,
        // or the ledge is too narrow. The hit then moves to their middle.
        const Vec3 point = hit.point + reference.Right() * (-1.5f * r + step * float(i));
        if (physics::OverlapSphere(point, probeRadius, {m_ClimbableMask}).empty())
            continue;
        if (!first)
            first = point;
        last = point;
    }
    if (!first || Distance(*first, *last) < r)
        return false;
    hit.point = (*first + *last) * 0.5f;
    return true;
}

bool ThirdPersonAbstractClimbing::HasFoundLedge(HitRecord& capsuleHit, bool m_IsAlreadyClimbing)
{
    capsuleHit = {};
    const float r = m_CastCapsuleRadius;
    const Vec3 feet = Object().Position();
    const Vec3 back = Object().Forward() * (2.0f * r);
    // The sweep starts two radii behind the body, so a wall right in front of it is still met.
    // With a start point of 1.1, an end point of 0.4 and a radius of 0.2, the sphere centres lie
    // at 0.9 and 0.6, and the capsule covers exactly 0.4 to 1.1.
    const Vec3 top = feet + axis::up * (m_VerticalLinecastStartPoint - r) - back;
    const Vec3 bottom = feet + axis::up * (m_VerticalLinecastEndPoint + r) - back;
    std::optional<std::pair<HitRecord, HitRecord>> chosen;
    for (const RaycastHit& hit : physics::CapsuleCastAll(top, bottom, r, Object().Forward(), m_MaxDistanceToFindLedge + r,
                                                {m_ClimbableMask, Triggers::Ignore})) {
        HitRecord candidate{hit.point, hit.normal, hit.collider};
        // Centring may shift the candidate's point, so it has to precede the tests that use the
        // point.
        if (!m_IsAlreadyClimbing && !CentreOnLedge(candidate))
            continue;
        // Faces next to a ladder are left out.
        if (!physics::OverlapSphere(candidate.point, probeRadius, {m_LadderMask, Triggers::Include}).empty())
            continue;
        // 0.3 allows a lean of about 17 degrees either way from upright; points at or below the
        // feet are no ledge.
        if (std::abs(candidate.normal.y) >= wallUpLimit || candidate.point.y <= feet.y)
            continue;
        HitRecord foundTop;
        if (!CastLedgeFromTop(candidate, foundTop))
            continue;
        // Of two ledges in reach the lower one is taken; of two as high, the nearer.
        if (!chosen || foundTop.point.y < chosen->second.point.y)
            chosen.emplace(candidate, foundTop);
    }
    if (!chosen)
        return false;
    capsuleHit = chosen->first;
    topHit = chosen->second;
    // Centring has moved the reference for each candidate, so it is set again for the chosen one.
    Reference().SetPose(capsuleHit.point, LookRotation(-capsuleHit.normal));
    return true;
}

bool ThirdPersonAbstractClimbing::CastLedgeFromTop(const HitRecord& wall, HitRecord& top) const
{
    top = {};
    const Vec3 feet = Object().Position();
    const Vec3 along = Normalized(Horizontal(wall.point - feet));
    float bottom = m_VerticalLinecastEndPoint;
    // A fall lengthens the rays, so that a ledge passing by quickly is not missed: with an end
    // point of 0.4, a speed of -2 lowers it to 0.2. Rising changes nothing because of the clamp.
    if (m_UpdateCastByVerticalSpeed)
        bottom = std::clamp(bottom + Engine().Body().Velocity().y / 10.0f, 0.0f, m_VerticalLinecastEndPoint);
    for (int i = 0; i < m_Iterations; ++i) {
        // The rays advance from the feet towards the wall, and the first fitting top ends the
        // search.
        const Vec3 start = feet + axis::up * m_VerticalLinecastStartPoint +
                           along * (float(i) * m_MaxDistanceToFindLedge / float(m_Iterations));
        for (const RaycastHit& hit : physics::RaycastAll({start, axis::down}, m_VerticalLinecastStartPoint - bottom,
                                                         {m_ClimbableMask, Triggers::Ignore})) {
            // The top has to belong to the same object as the wall, or a neighbouring surface
            // could be paired with it.
            if (&hit.collider->Object() == wall.Owner() && hit.normal.y > topUpLeast) {
                top = {hit.point, hit.normal, hit.collider};
                return true;
            }
        }
    }
    return false;
}

bool ThirdPersonAbstractClimbing::FreeAboveLedge() const
{
    const CapsuleCollider& capsule = Engine().Capsule();
    const Vec3 forward = Object().Forward();
    // The ray starts 1 metre above the top and is 1.5 long, so there must be ground no more than
    // 0.5 below the top to stand on.
    const Vec3 standOn = topHit.point + axis::up * 1.0f + forward * (2.0f * capsule.radius);
    if (!physics::Raycast({standOn, axis::down}, 1.5f, {LayerMask::All(), Triggers::Ignore}))
        return false;
    const float r = m_CastCapsuleRadius;
    const Vec3 low = topHit.point + axis::up * (r + 0.1f) - forward * (2.0f * r);
    const Vec3 high = low + axis::up * (capsule.height * 0.5f - 2.0f * r);
    // The second test sweeps a small capsule from in front of the ledge in over it; any solid hit
    // means there is no room.
    return !physics::CapsuleCast(low, high, r, -frontHit.normal, 4.0f * r, {LayerMask::All(), Triggers::Ignore});
}

Vec3 ThirdPersonAbstractClimbing::HangingPosition() const
{
    const float speed = Length(Horizontal(Engine().Body().Velocity()));
    const Vec3 out = frontHit.point + frontHit.normal * (m_ForwardDeltaFromLedge + speed * Clock::stepLength);
    return {out.x, topHit.point.y - m_VerticalDeltaFromLedge, out.z};
}

Quat ThirdPersonAbstractClimbing::HangingRotation() const
{
    // The normal points out of the wall, so half a turn makes the body face it: normal (0, 0, -1)
    // gives 180 + 180, which is facing +z.
    return Yaw(Degrees(std::atan2(frontHit.normal.x, frontHit.normal.z)) + 180.0f);
}

void ThirdPersonAbstractClimbing::SetCharacterPositionOnLedge()
{
    Object().SetPose(HangingPosition(), HangingRotation());
}

Routine ThirdPersonAbstractClimbing::UpdateCharacterPos()
{
    Talvex& engine = Engine();
    // Another ability's placement is under way, and two would pull the body to different places.
    if (engine.IsRoutinePlaying)
        co_return;
    engine.IsRoutinePlaying = holdsRoutineFlag = true;
    const Vec3 target = HangingPosition();
    const Quat facing = HangingRotation();
    // Constant speed that covers the whole distance in the smoothing time.
    const float speed = Distance(Object().Position(), target) / m_PositioningSmoothnessTime;
    for (float counter = 0.0f; counter < m_PositioningSmoothnessTime; counter += Clock::stepLength) {
        Object().SetPose(MoveTowards(Object().Position(), target, speed * Clock::stepLength),
                         Slerp(Object().Rotation(), facing, rotationShare));
        co_await NextFrame{};
    }
    // Kinematic ends here so that root motion can move the body by velocity; gravity stays off
    // until the exit.
    engine.Body().SetKinematic(false);
    engine.IsRoutinePlaying = holdsRoutineFlag = false;
}

void ThirdPersonAbstractClimbing::StopRoutines()
{
    StopAllRoutines();
    // A stopped routine never reaches its own last lines, so the flag is released here, but only
    // by the ability that holds it. Otherwise no later placement could start.
    if (std::exchange(holdsRoutineFlag, false))
        Engine().IsRoutinePlaying = false;
}

void ThirdPersonAbstractClimbing::OnEnterAbility()
{
    Rigidbody& body = Engine().Body();
    // Zeroed before the routine starts, because HangingPosition adds the body's speed to its
    // distance from the wall.
    body.SetVelocity({});
    body.SetKinematic(true);
    body.SetUseGravity(false);
    StartRoutine(UpdateCharacterPos());
    ThirdPersonAbility::OnEnterAbility();
}

void ThirdPersonAbstractClimbing::OnExitAbility()
{
    // Stopped first, so that the routine cannot move the body any more once physics has it back.
    StopRoutines();
    Rigidbody& body = Engine().Body();
    body.SetKinematic(false);
    Engine().Capsule().SetEnabled(true);
    body.SetUseGravity(true);
    ThirdPersonAbility::OnExitAbility();
}

} // namespace vorrel::TalvexController::ClimbingSystem

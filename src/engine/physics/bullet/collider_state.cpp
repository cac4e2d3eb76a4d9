/*
 * Carries one collider's changes into the simulation and its search tree. The Note methods only
 * set flags and put the collider on the simulation's list; Sync later works off whatever has
 * gathered, so many moves between two steps cost one update. Sync settles the body first, then the
 * shape and place, then the tree, and last either the body's compound or a fixed object of the
 * collider's own. Where that fixed object passes is gathered into a box, so that sleeping bodies
 * there can be woken. Apart from Measure, this work needs Enter to have set the simulation, and
 * Leave undoes it.
 */
#include "engine/physics/bullet/collider_state.h"

#include "engine/physics/bullet/simulation.h"
#include "engine/physics/collision_matrix.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"

#include <LinearMath/btAabbUtil2.h>

namespace vorrel::physics {
namespace {

/// A world scale wobbles in its last digits as the object turns.
bool IsSameScale(const Vec3& a, const Vec3& b)
{
    // Relative to each component of the first scale: 2 may differ by 0.0002, while 0 matches
    // nothing but 0.
    constexpr float tolerance = 1e-4f;
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::abs(a) * tolerance));
}

} // namespace

ColliderState::ColliderState(Collider& collider) : owner(collider) {}

ColliderState::~ColliderState() = default;

ColliderState* ColliderState::Of(const btCollisionShape& solid)
{
    return static_cast<ColliderState*>(solid.getUserPointer());
}

void ColliderState::Enter()
{
    simulation = &World::Get<Simulation>();
    serial = simulation->NextSerial();
    // Both notes need the simulation set above, or NoteMove would return before listing the
    // collider.
    NoteNewBody();
    NoteNewShape();
}

void ColliderState::Leave()
{
    isQueued = false;
    // The simulation's lists hold plain pointers, so the collider must be off them before it can
    // be destroyed.
    if (std::exchange(isListed, false))
        std::erase(simulation->changedColliders, this);
    if (std::exchange(isPassing, false))
        std::erase(simulation->passingColliders, this);
    simulation->colliders.Remove(*this);
    // Dropping the fixed object still wakes its neighbours through the simulation, so the pointer
    // is cleared last.
    DropFixedObject();
    JoinBody(nullptr);
    simulation = nullptr;
}

void ColliderState::NoteMove()
{
    // While disabled nothing is listed, but a needsShape or needsBody set by the caller stays set.
    if (!simulation)
        return;
    isQueued = true;
    if (!isListed || needsShape || needsBody)
        simulation->ForgetLeftLayers();
    if (!std::exchange(isListed, true))
        simulation->changedColliders.push_back(this);
}

void ColliderState::NoteMoveOfObject()
{
    if (simulation)
        lastMoveStep = simulation->SolvedSteps();
    NoteMove();
}

bool ColliderState::HasMovedWithin(float seconds) const
{
    // Counted in solved steps, not frames: a move noted after 100 solves is three step lengths old
    // after 103. Without a noted move the answer is false.
    return simulation && lastMoveStep &&
           float(simulation->SolvedSteps() - *lastMoveStep) * Clock::stepLength <= seconds;
}

void ColliderState::NoteNewBody()
{
    needsBody = true;
    NoteMove();
}

void ColliderState::NoteNewShape()
{
    needsShape = true;
    NoteMove();
}

bool ColliderState::Measure()
{
    const SceneObject& object = owner.Object();
    const Vec3 worldScale = object.WorldScale();
    // While disabled the shape is made anew at every call, since no note can be relied on to reach
    // a Sync.
    if (std::exchange(needsShape, false) || !simulation || !IsSameScale(worldScale, scale)) {
        const Rigidbody* carrier = owner.Body();
        scale = worldScale;
        layer = object.GetLayer();
        shape = owner.MakeShape(scale, isTrigger || (carrier && !carrier->IsKinematic()));
        // Lets Of find the way back from a solid that Bullet reports.
        if (shape.solid)
            shape.solid->setUserPointer(this);
    }
    if (!shape.solid)
        return false;
    transform = ToBullet(WorldPose{object.TransformPoint(owner.centre + shape.origin), object.Rotation() * shape.turn});
    shape.solid->getAabb(transform, low, high);
    return true;
}

void ColliderState::Sync()
{
    isQueued = false;
    // Compared with the count of earlier solves in FindOverlaps: synced after 5 solves, it counts
    // as changed in the step that has 5 behind it and as still in the one that has 6.
    changedBeforeStep = simulation->SolvedSteps();
    // Must come before Measure, as a change of body sets needsShape and Measure is what uses it
    // up. A body that is switched off counts as none.
    if (std::exchange(needsBody, false)) {
        const Rigidbody* carrier = owner.Body();
        JoinBody(carrier && carrier->IsActiveAndEnabled() ? &BodyState::Of(*carrier) : nullptr);
    }
    const bool hasShape = Measure();
    const bool isReshaped = installed != shape.solid;
    // The old solid stays alive through installed until the fixed object that points to it is
    // gone. Leaving the tree also lets Place list the collider afresh if it has become a trigger
    // or ceased to be one.
    if (isReshaped) {
        DropFixedObject();
        simulation->colliders.Remove(*this);
        installed = shape.solid;
    }
    if (hasShape)
        simulation->colliders.Place(*this);

    // Without a body it stands alone. With one, a new solid has the compound rebuilt, also when a
    // part has just turned into a trigger and must come out; a mere shift moves the part in place.
    if (!body)
        PlaceFixedObject();
    else if (isReshaped && (IsSolid() || body->shape.Holds(*this)))
        body->NoteNewShape();
    else if (IsSolid() && body->shape.Follow(*this, body->Object()))
        body->NoteShiftedPart();
}

bool ColliderState::Meets(const ColliderState& other) const
{
    // Two colliders without a body both have null here and may still meet.
    if (!LayersMeeting(layer).Contains(other.layer) || (body && body == other.body))
        return false;
    // Reads this side's list alone; an entry held only by the other does not count.
    return std::ranges::find(ignored, &other.owner, &Ref<Collider>::Get) == ignored.end();
}

void ColliderState::JoinBody(BodyState* newBody)
{
    if (newBody == body)
        return;
    if (body) {
        std::erase(body->colliders, this);
        if (body->shape.Holds(*this))
            body->NoteNewShape();
    }
    body = newBody;
    if (body)
        body->colliders.push_back(this);
    // The kind of shape asked for in Measure depends on the carrier, so a new body calls for a new
    // shape.
    needsShape = true;
}

void ColliderState::PlaceFixedObject()
{
    DynamicsWorld& dynamics = simulation->dynamics;
    if (fixedObject) {
        // Noted before and after the move, because sleepers at the old place lose their support
        // and those at the new one are run into.
        NotePassing();
        fixedObject->setWorldTransform(transform);
        // Bullet refreshes the boxes of active objects only, as forced updates are off, and this
        // one is marked as sleeping.
        dynamics.updateSingleAabb(fixedObject.get());
    } else if (IsSolid()) {
        fixedObject = std::make_unique<btCollisionObject>();
        fixedObject->setCollisionShape(installed.get());
        fixedObject->setWorldTransform(transform);
        // Bullet skips a pair when both sides are inactive, so a sleeping body resting on this
        // costs no contact work.
        fixedObject->setActivationState(ISLAND_SLEEPING);
        DynamicsWorld::SetMaterial(*fixedObject, owner.material);
        dynamics.addCollisionObject(fixedObject.get(), int(LayerMask(layer).Bits()), int(LayersMeeting(layer).Bits()));
    }
    if (fixedObject)
        NotePassing();
}

// A hit box that an agent or an animation moves is placed anew at every frame and at every query between two solves,
// and a search of the world's boxes at each of those places reaches every neighbour in a crowd again and again. Only
// the solve looks at who sleeps, so the places are gathered into one box and woken once before it.
void ColliderState::NotePassing()
{
    const btBroadphaseProxy& proxy = *fixedObject->getBroadphaseHandle();
    // A jump: the two places are woken apart, rather than all that lies between them.
    if (passage && !TestAabbAgainstAabb2(passage->low, passage->high, proxy.m_aabbMin, proxy.m_aabbMax))
        WakePassage();
    // With a passage from 0 to 1 along x, a place from 0.8 to 1.8 stretches it to 1.8; one from 5
    // to 6 has already had the old box woken and starts a new one below.
    if (passage) {
        passage->low.setMin(proxy.m_aabbMin);
        passage->high.setMax(proxy.m_aabbMax);
        passage->layers |= proxy.m_collisionFilterMask;
    } else {
        passage = DynamicsWorld::WakeBox{proxy.m_aabbMin, proxy.m_aabbMax, proxy.m_collisionFilterMask};
    }
    if (!std::exchange(isPassing, true))
        simulation->passingColliders.push_back(this);
}

std::optional<DynamicsWorld::WakeBox> ColliderState::TakePassage()
{
    // Only the flag is cleared, so the caller has to take the collider off its list. The result is
    // empty if the passage was woken in the meantime.
    isPassing = false;
    return std::exchange(passage, std::nullopt);
}

void ColliderState::WakePassage()
{
    if (const std::optional<DynamicsWorld::WakeBox> passed = std::exchange(passage, std::nullopt))
        simulation->dynamics.WakeWithin(passed->low, passed->high, passed->layers);
}

void ColliderState::DropFixedObject()
{
    if (!fixedObject)
        return;
    // Both wakings come before the removal, which destroys the broadphase proxy that WakeAround
    // reads.
    WakePassage();
    simulation->dynamics.WakeAround(*fixedObject);
    simulation->dynamics.removeCollisionObject(fixedObject.get());
    fixedObject.reset();
}

} // namespace vorrel::physics

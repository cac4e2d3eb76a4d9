/*
 * Turns the overlaps of triggers and the contacts of the solver into enter, stay and exit calls on
 * components. FindOverlaps and FindCollisions each move the last list aside and build a new one,
 * sorted by the serials of the pair. Deliver then compares old and new: a pair in the new list
 * alone has begun, one in the old list alone has ended. So each Find should run once for each
 * Deliver; a second run would push out the list that the comparison needs.
 */
#include "engine/physics/bullet/contact_dispatcher.h"

#include "engine/physics/bullet/body_state.h"
#include "engine/physics/collision_matrix.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace vorrel {

using namespace physics;

namespace {

/// Bullet keeps contacts that are further apart than this, in metres, but nobody would call that touching.
constexpr btScalar touchingDistance = 0.01;

/// The collider's object, and its body's if that is another one.
std::array<const SceneObject*, 2> Hearers(const ColliderState& collider)
{
    const SceneObject* own = &collider.owner.Object();
    // The second place is null when both are the same object, so that its components are not told
    // twice.
    return {own, collider.body && &collider.body->Object() != own ? &collider.body->Object() : nullptr};
}

/// For the three hooks from `enter` on.
bool IsHeard(const ColliderState& collider, Hook enter)
{
    const auto listens = [&](const auto& component) {
        // Relies on enter, stay and exit following one another in Hook, as Call does too.
        return component->Overrides(enter) || component->Overrides(Hook(int(enter) + 1)) ||
               component->Overrides(Hook(int(enter) + 2));
    };
    return std::ranges::any_of(Hearers(collider), [&](const SceneObject* object) {
        return object && std::ranges::any_of(object->Components(), listens);
    });
}

const ColliderState& ColliderAt(const btCollisionObject& object, int partIndex)
{
    if (const ColliderState* only = ColliderState::Of(*object.getCollisionShape()))
        return *only;
    const auto& parts = BodyState::Of(object)->shape.Parts();
    // The cast turns an index of -1 into a huge number, so it falls back to the first part like
    // any other index out of range. The compound must have at least one part.
    return *parts[std::size_t(partIndex) < parts.size() ? partIndex : 0].collider;
}

btVector3 VelocityBeforeStep(const ColliderState& collider, const btVector3& point)
{
    const BodyState* body = collider.body;
    // The velocity of a point on a turning body: with a spin of 2 about y and no other motion, a
    // point 1 m along x from the origin moves at (0, 0, -2). A collider without a body counts as
    // standing still, even if it was moved by hand.
    return body ? body->startVelocity + body->startSpin.cross(point - body->startTransform.getOrigin()) : Zero();
}

} // namespace

void ContactDispatcher::History::Advance()
{
    // Swapping keeps the memory of both lists for the next steps.
    std::swap(before, now);
    now.clear();
}

ContactDispatcher::Touch ContactDispatcher::Pair(const ColliderState& a, const ColliderState& b)
{
    // Puts the lower serial first, so a pair has the same key from whichever side it is found. The
    // serials must differ, or the call would repeat without end.
    return a.serial < b.serial ? Touch{{a.serial, b.serial}, a.owner, b.owner} : Pair(b, a);
}

bool ContactDispatcher::Lists(const std::vector<Touch>& touches, const Touch& touch)
{
    return std::ranges::binary_search(touches, touch.serials, {}, &Touch::serials);
}

void ContactDispatcher::FindOverlaps(ColliderTree& colliders, std::int64_t step)
{
    overlaps.Advance();
    for (const ColliderState* trigger : colliders.Triggers()) {
        // Asked only once something is near: most of a crowd's triggers meet nothing in most steps.
        std::optional<bool> isHeard;
        for (const ColliderState* other :
             colliders.Within(trigger->low, trigger->high, LayersMeeting(trigger->layer))) {
            // Two triggers find each other twice. With serials 3 and 7 the pair is taken when 3
            // searches and passed over when 7 does; the equal case keeps a trigger from meeting
            // itself.
            const bool isTheOthersTurn = other->isTrigger && other->serial <= trigger->serial;
            if (isTheOthersTurn || !trigger->Meets(*other))
                continue;
            if (!isHeard)
                isHeard = IsHeard(*trigger, Hook::TriggerEnter);
            if (!*isHeard && !IsHeard(*other, Hook::TriggerEnter))
                continue;
            const Touch touch = Pair(*trigger, *other);
            // If neither has changed since the last step, an overlap listed then still holds and
            // the exact test is spared. A still pair that is not listed is tested, since it may
            // have been left out only because nobody listened.
            const bool areStill = trigger->changedBeforeStep < step && other->changedBeforeStep < step;
            if ((areStill && Lists(overlaps.before, touch)) || Overlap(trigger->Placed(), other->Placed()))
                overlaps.now.push_back(touch);
        }
    }
    // Lists searches by halves, so this order is needed before Deliver compares the two steps.
    std::ranges::sort(overlaps.now, {}, &Touch::serials);
}

void ContactDispatcher::FindCollisions(btDispatcher& manifolds)
{
    collisions.Advance();
    touchingPairs = 0;
    // Adds one for each manifold with a touching point, however many points it has.
    for (int i = 0; i < manifolds.getNumManifolds(); ++i)
        touchingPairs += AddContacts(*manifolds.getManifoldByIndexInternal(i));

    // The hardest contact of a pair speaks for all of them, with their summed impulse.
    std::vector<Touch> contacts = std::exchange(collisions.now, {});
    // The negative square puts the strongest first within a pair. Impulses of 5 and 2 along the
    // same normal leave the point and normal of the 5 with an impulse of 7.
    std::ranges::stable_sort(contacts, {},
                             [](const Touch& t) { return std::pair(t.serials, -SquaredLength(t.impulse)); });
    for (const Touch& contact : contacts) {
        if (!collisions.now.empty() && collisions.now.back().serials == contact.serials)
            collisions.now.back().impulse += contact.impulse;
        else
            collisions.now.push_back(contact);
    }
}

bool ContactDispatcher::AddContacts(const btPersistentManifold& manifold)
{
    // The points of a pair mostly join the same two colliders, and whether anyone listens is asked once for them.
    std::pair<const ColliderState*, const ColliderState*> joined{};
    bool isHeard = false;
    bool isTouching = false;
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
        const btManifoldPoint& contact = manifold.getContactPoint(index);
        // A gap of 0.02 counts only if the solver pushed there: with no impulse it is skipped,
        // with 0.5 it is a touch.
        if (contact.getDistance() > touchingDistance && contact.getAppliedImpulse() <= 0)
            continue;
        isTouching = true;
        const ColliderState& a = ColliderAt(*manifold.getBody0(), contact.m_index0);
        const ColliderState& b = ColliderAt(*manifold.getBody1(), contact.m_index1);
        if (joined != std::pair(&a, &b)) {
            joined = {&a, &b};
            isHeard = IsHeard(a, Hook::CollisionEnter) || IsHeard(b, Hook::CollisionEnter);
        }
        if (isHeard)
            AddContact(manifold, contact, a, b);
    }
    return isTouching;
}

void ContactDispatcher::AddContact(const btPersistentManifold& manifold, const btManifoldPoint& contact,
                                   const ColliderState& a, const ColliderState& b)
{
    const btVector3& point = contact.getPositionWorldOnB();
    // Bullet's normal points from its second body towards its first. The sign turns it towards the
    // older collider, and makes the velocity that of the newer one relative to the older.
    const float side = a.serial < b.serial ? 1.0f : -1.0f;
    // When both sides are inactive the pair was not solved, and its points still carry the impulse
    // of an earlier step.
    const bool wasSolved = manifold.getBody0()->isActive() || manifold.getBody1()->isActive();
    Touch& touch = collisions.now.emplace_back(Pair(a, b));
    touch.point = FromBullet(point);
    touch.normal = FromBullet(contact.m_normalWorldOnB) * side;
    touch.relativeVelocity = FromBullet(VelocityBeforeStep(b, point) - VelocityBeforeStep(a, point)) * side;
    touch.impulse = wasSolved ? touch.normal * float(contact.getAppliedImpulse()) : Vec3();
}

void ContactDispatcher::Deliver()
{
    for (const auto& [history, exit] : {std::pair{&overlaps, Hook::TriggerExit}, {&collisions, Hook::CollisionExit}}) {
        // Copied, because an exit reports the last known point and normal but no impulse.
        for (Touch touch : history->before) {
            touch.impulse = {};
            if (!Lists(history->now, touch))
                TellBoth(exit, touch);
        }
    }
    for (const Touch& touch : overlaps.now) {
        if (!Lists(overlaps.before, touch))
            TellBoth(Hook::TriggerEnter, touch);
        // A trigger hears stay in the same step as enter, whereas a collision below gets one or
        // the other.
        TellBoth(Hook::TriggerStay, touch);
    }
    for (const Touch& touch : collisions.now)
        TellBoth(Lists(collisions.before, touch) ? Hook::CollisionStay : Hook::CollisionEnter, touch);
}

void ContactDispatcher::TellBoth(Hook hook, const Touch& touch)
{
    // If either collider is gone there is nothing to hand to the other side, so even the exit is
    // dropped.
    if (!touch.older || !touch.newer)
        return;
    // Once one side has heard of a touch the other does too, even if the first has switched itself off.
    const bool isExit = hook == Hook::TriggerExit || hook == Hook::CollisionExit;
    if (!isExit && !(touch.older->IsActiveAndEnabled() && touch.newer->IsActiveAndEnabled()))
        return;
    Tell(hook, {*touch.older, *touch.newer, touch.point, touch.normal, touch.relativeVelocity, touch.impulse});
    // The same touch from the other side: normal, velocity and impulse change sign, the point does
    // not.
    Tell(hook, {*touch.newer, *touch.older, touch.point, -touch.normal, -touch.relativeVelocity, -touch.impulse});
}

void ContactDispatcher::Tell(Hook hook, const Collision& collision)
{
    for (const SceneObject* object : Hearers(ColliderState::Of(collision.own))) {
        // By index, as a call may add a component.
        for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
            Component& component = *object->Components()[i];
            // Asked just before each call, as an earlier call may have switched this component
            // off.
            if (component.Overrides(hook) && component.IsActiveAndEnabled())
                Call(component, hook, collision);
        }
    }
}

void ContactDispatcher::Call(Component& component, Hook hook, const Collision& collision)
{
    static constexpr std::array triggerHooks = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                                &Component::OnTriggerExit};
    static constexpr std::array collisionHooks = {&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                                  &Component::OnCollisionExit};
    // The trigger hooks come before the collision hooks in Hook, and the difference from the first
    // of a group is the place in its table: TriggerExit gives 2. Triggers are handed the other
    // collider only.
    if (hook < Hook::CollisionEnter)
        (component.*triggerHooks[int(hook) - int(Hook::TriggerEnter)])(collision.other);
    else
        (component.*collisionHooks[int(hook) - int(Hook::CollisionEnter)])(collision);
}

} // namespace vorrel

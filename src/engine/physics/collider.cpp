/*
 * Passes a collider's events and changes on to its ColliderState and answers questions about its
 * solid in the world. Those that need the solid call Measure first, and fall back to the centre or
 * to an empty list when it returns false. Changes of shape, trigger or ignored pairs go through
 * Reshape.
 */
#include "engine/physics/collider.h"

#include "engine/physics/bullet/collider_state.h"
#include "engine/physics/rigidbody.h"

namespace vorrel {

Collider::Collider() : state(std::make_unique<physics::ColliderState>(*this)) {}

Collider::~Collider() = default;

bool Collider::IsTrigger() const
{
    return state->isTrigger;
}

void Collider::SetTrigger(bool isTrigger)
{
    // Setting the value it already has costs no reshaping.
    if (std::exchange(state->isTrigger, isTrigger) != isTrigger)
        Reshape();
}

void Collider::Reshape()
{
    state->NoteNewShape();
}

Rigidbody* Collider::Body() const
{
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        // A disabled body is passed over, and the search goes on to the parents.
        if (auto* body = object->Get<Rigidbody>(); body && body->IsEnabled())
            return body;
    }
    return nullptr;
}

Bounds Collider::WorldBounds() const
{
    if (!state->Measure())
        return Bounds::Around(Object().TransformPoint(centre), {});
    return {physics::FromBullet(state->low), physics::FromBullet(state->high)};
}

Vec3 Collider::ClosestPoint(const Vec3& point) const
{
    if (!state->Measure())
        return Object().TransformPoint(centre);
    return physics::FromBullet(physics::ClosestPoint(physics::ToBullet(point), state->Placed()));
}

void Collider::IgnoreCollision(Collider& other, bool ignore)
{
    // The pair is already as asked, so its contacts are left alone.
    if ((std::ranges::count(state->ignored, Ref<Collider>(other)) > 0) == ignore)
        return;
    // Each side lists the other. An old entry is erased before a new one is added, so there are no
    // duplicates, and entries whose collider is gone are dropped on the way.
    for (const auto& [one, partner] : {std::pair{this, &other}, {&other, this}}) {
        auto& ignored = one->state->ignored;
        std::erase_if(ignored, [&, partner = partner](const auto& entry) { return !entry || entry.Get() == partner; });
        if (ignore)
            ignored.emplace_back(partner);
    }
    Reshape(); // Drops the contacts that the pair has.
}

std::vector<Vec3> Collider::WorldTriangles() const
{
    return state->Measure() ? physics::Triangles(state->Placed()) : std::vector<Vec3>();
}

void Collider::OnEnabled()
{
    state->Enter();
}

void Collider::OnDisabled()
{
    state->Leave();
}

bool Collider::HasMovedWithin(float seconds) const
{
    return state->HasMovedWithin(seconds);
}

void Collider::OnMoved()
{
    state->NoteMoveOfObject();
}

void Collider::OnReparented()
{
    state->NoteNewBody();
}

} // namespace vorrel

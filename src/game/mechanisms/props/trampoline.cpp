#include "game/mechanisms/props/trampoline.h"

#include "engine/physics/queries.h"
#include "engine/time/clock.h"
#include "kits/puppet/puppet.h"

#include <algorithm>

namespace vorrel {
namespace {

constexpr float bounceGap = 0.1f; ///< Seconds in which a second touch of the same body is the same landing.

} // namespace

void Trampoline::OnCollisionEnter(const Collision& collision)
{
    if (Rigidbody* body = collision.other.Body())
        Bounce(*body);
}

void Trampoline::OnStep()
{
    const BoxCollider* mat = Object().Get<BoxCollider>();
    if (!mat)
        return;
    // The slab just over the mat's top, where the feet of a body on legs stand.
    const Vec3 scale = Object().WorldScale();
    const Vec3 size{mat->size.x * scale.x, legReach, mat->size.z * scale.z};
    const Vec3 top = Object().TransformPoint(mat->centre + axis::up * (mat->size.y * 0.5f));
    const Vec3 centre = top + Object().Up() * (legReach * 0.5f);
    std::vector<Ref<Rigidbody>> now;
    for (Collider* collider : physics::OverlapBox(centre, size, Object().Rotation(), {.layers = standers})) {
        Rigidbody* body = collider->Body();
        if (!body || std::ranges::count(now, Ref<Rigidbody>(body)) > 0)
            continue;
        now.emplace_back(body);
        if (std::ranges::count(standing, Ref<Rigidbody>(body)) == 0)
            Bounce(*body);
    }
    standing = std::move(now);
}

void Trampoline::Bounce(Rigidbody& body)
{
    // A ragdoll goes up whole, however many of its limbs touch: a push that ignores mass moves all of it.
    const Puppet* ragdoll = body.Object().GetInParents<Puppet>();
    Rigidbody& thrown = ragdoll && ragdoll->IsSimulated() ? ragdoll->Pelvis() : body;
    const float now = Time().Now();
    std::erase_if(bounced, [now](const Bounced& past) { return !past.body || now - past.at > bounceGap; });
    if (std::ranges::any_of(bounced, [&](const Bounced& past) { return past.body.Get() == &thrown; }))
        return;
    bounced.push_back({&thrown, now});
    thrown.AddForce(Object().Up() * force, ForceMode::Acceleration);
}

} // namespace vorrel

/*
 * Pulses a beam's scale and position in a routine without end, while its trigger events handle
 * what it catches. Entering makes a living ragdoll limp and records it in madeLimp, staying pulls
 * the body, and leaving revives only a recorded one. UFO starts the pulse and spins the saucer's
 * body.
 */
#include "game/mechanisms/props/ufo_beam.h"

#include "engine/physics/rigidbody.h"
#include "engine/time/clock.h"
#include "game/core/constant_scriptable.h"
#include "kits/puppet/puppet.h"
#include "kits/tween/tweens.h"

#include <algorithm>

namespace vorrel {

void UFOBeam::OnFirstFrame()
{
    // Pulse comes back to these values, so they are taken before the beam has stretched.
    initPos = Object().LocalPosition();
    initScale = Object().LocalScale();
}

void UFOBeam::Beam()
{
    StartRoutine(Pulse());
}

Routine UFOBeam::Pulse()
{
    for (;;) {
        tween::Scale(Object(), beamScale, stretchTime);
        tween::LocalMove(Object(), beamPos, stretchTime);
        // The tweens run by themselves; this wait matches their length so that the way back starts
        // when the way out ends.
        co_await Seconds{stretchTime};
        tween::Scale(Object(), initScale, stretchTime);
        tween::LocalMove(Object(), initPos, stretchTime);
        co_await Seconds{stretchTime};
    }
}

bool UFOBeam::IsGrabbable(const Collider& other)
{
    return other.Object().tag == ConstantScriptable::Tag_Grabbable;
}

void UFOBeam::OnTriggerEnter(Collider& other)
{
    if (!IsGrabbable(other))
        return;
    Puppet* ragdoll = other.Object().GetInParents<Puppet>();
    // One already dead is not recorded, so leaving the beam will not revive it.
    if (!ragdoll || ragdoll->GetState() == Puppet::State::Dead)
        return;
    ragdoll->SetState(Puppet::State::Dead);
    madeLimp.push_back(ragdoll);
}

void UFOBeam::OnTriggerStay(Collider& other)
{
    Rigidbody* body = other.Body();
    if (!IsGrabbable(other) || !body || !gravitationPoint)
        return;
    // Normalised, so the pull is equally strong at any distance.
    body->AddForce(Normalized(gravitationPoint->Position() - body->Object().Position()) * pull,
                   ForceMode::Acceleration);
}

void UFOBeam::OnTriggerExit(Collider& other)
{
    if (!IsGrabbable(other))
        return;
    // A ragdoll going limp takes its limbs out of the simulation and back, which reads as leaving: one still in the
    // beam's reach has not left, or it would spring back to life and go limp again at every step.
    const Collider* reach = Object().Get<Collider>();
    if (other.IsActiveAndEnabled() && reach && reach->IsActiveAndEnabled() &&
        reach->WorldBounds().Intersects(other.WorldBounds()))
        return;
    Puppet* ragdoll = other.Object().GetInParents<Puppet>();
    const auto held = std::ranges::find(madeLimp, Ref<Puppet>(ragdoll));
    if (!ragdoll || held == madeLimp.end())
        return;
    // Dropped from the list so that a later entry is recorded afresh.
    madeLimp.erase(held);
    ragdoll->SetState(Puppet::State::Alive);
}

void UFO::UpdateMe()
{
    if (body)
        body->SetLocalRotation(body->LocalRotation() * AngleAxis(spin * Time().Delta(), axis::forward));
}

} // namespace vorrel

/*
 * Switches a figure between leaving its limbs alone, steering them after the animation and letting
 * them fall limp. DueDrive derives the drive from state, mode and balance; Refresh applies it, so
 * whatever changes one of those calls it afterwards. OnStep looks for a knock while steered and
 * for rest while limp, and OnMapPuppet poses the bones from the limbs. The limpness outlasts the
 * limp drive, and FinishRising ends the blend back into the animation.
 */
#include "kits/puppet/puppet.h"

#include "engine/time/clock.h"
#include "kits/puppet/puppet_limb.h"

namespace vorrel {
namespace {

constexpr float risingSeconds = 0.4f;
constexpr float leastSecondsDown = 1.5f;

/// In m/s.
constexpr float restingSpeed = 0.5f;

} // namespace

void Puppet::SetState(State newState)
{
    if (std::exchange(state, newState) == newState)
        return;
    // Also drops an unfinished fall or rise: the bones still ease back, but regainedBalance is not
    // raised for it.
    balance = Balance::Standing;
    Refresh();
}

void Puppet::SetMode(Mode newMode)
{
    if (std::exchange(mode, newMode) == newMode)
        return;
    balance = Balance::Standing;
    Refresh();
}

Rigidbody& Puppet::Pelvis() const
{
    return *limbs.front()->body;
}

Rigidbody* Puppet::Limb(std::string_view bone) const
{
    const auto found = std::ranges::find_if(limbs, [&](const auto& limb) { return limb->IsFor(bone); });
    return found == limbs.end() ? nullptr : (*found)->body.Get();
}

float Puppet::Mass() const
{
    float mass = 0.0f;
    for (const auto& limb : limbs)
        mass += limb->body->Mass();
    return mass;
}

Vec3 Puppet::Velocity() const
{
    Vec3 momentum;
    for (const auto& limb : limbs)
        momentum += limb->body->Velocity() * limb->body->Mass();
    return momentum / Mass();
}

void Puppet::TakeKnock(const Collision& collision)
{
    const Rigidbody* striker = collision.other.Body();
    if (!striker || Time().PreciseNow() == knockedAt)
        return;
    const float mass = Mass();
    if (mass <= 0.0f)
        return;
    const bool isHeavy = striker->IsKinematic();
    // What the step took from the striker gives back its velocity before the step; how fast it closed on the
    // figure is counted from its centre towards the figure's.
    const Vec3 strikerVelocity = striker->Velocity() + (isHeavy ? Vec3() : collision.impulse / striker->Mass());
    const Vec3 towards = Normalized(Horizontal(Pelvis().Object().Position() - striker->Object().Position()));
    Vec3 momentum;
    // Uses the velocities that steering gave the limbs, since the contact has already changed the
    // real ones.
    for (const auto& limb : limbs)
        momentum += limb->SteeredVelocity() * limb->body->Mass();
    const float closing = Dot(strikerVelocity - momentum / mass, towards);
    if (closing <= 0.0f)
        return;
    // Against a figure of 80 kg, a striker of 20 kg closing at 5 m/s gives a reduced mass of 16,
    // an impulse of 80 and a push of 1 m/s. A kinematic striker counts as endlessly heavy.
    const float reduced = isHeavy ? mass : mass * striker->Mass() / (mass + striker->Mass());
    const float impulse = reduced * closing;
    knockedAt = Time().PreciseNow();
    const Vec3 push = towards * (impulse / mass);
    // The steered velocities stay as they were, so KeepStanding sees this push as a disturbance
    // and can knock the figure over.
    for (const auto& limb : limbs)
        limb->body->SetVelocity(limb->body->Velocity() + push);
    ReportImpulse(collision, impulse);
}

void Puppet::ReportImpulse(const Collision& collision, float impulse)
{
    collisionImpulse(collision, impulse + std::exchange(heldBackImpulse, 0.0f));
}

void Puppet::Freeze()
{
    // Cleared first, so that OnDisabled skips FinishRising, which would put the bones back into
    // the animated pose.
    limpness = 0.0f;
    SetEnabled(false);
}

void Puppet::OnEnabled()
{
    Refresh();
}

void Puppet::OnDisabled()
{
    Refresh();
    if (limpness > 0.0f)
        FinishRising();
}

void Puppet::OnStep()
{
    if (drive == Drive::None)
        return;
    for (const auto& limb : limbs)
        limb->MatchBoneScale();
    if (drive == Drive::Limp)
        KeepFlightInBounds(); // A knock leaves a standing figure limp by the next step; a standing one costs nothing.
    if (drive == Drive::Steered)
        KeepStanding();
    else if (state == State::Alive)
        LieDown();
}

void Puppet::KeepFlightInBounds()
{
    if (maxThrowSpeed <= 0.0f && maxRiseSpeed <= 0.0f)
        return;
    const Vec3 velocity = Velocity();
    const Vec3 along = Horizontal(velocity);
    Vec3 excess;
    if (maxThrowSpeed > 0.0f)
        excess = along - ClampLength(along, maxThrowSpeed);
    if (maxRiseSpeed > 0.0f && velocity.y > maxRiseSpeed)
        excess.y = velocity.y - maxRiseSpeed;
    // Taking the same velocity from every limb leaves their motion about the centre unchanged. At
    // 12 m/s with a bound of 8, a figure of 80 kg loses 4 m/s, and a share of 1 holds back 320
    // newton-seconds.
    if (SquaredLength(excess) == 0.0f)
        return;
    heldBackImpulse += heldBackShare * Length(excess) * Mass();
    for (const auto& limb : limbs)
        limb->body->SetVelocity(limb->body->Velocity() - excess);
}

void Puppet::OnMapPuppet()
{
    // At 0.1 s a frame, limpness runs 1, 0.75, 0.5, 0.25, and the fourth frame finishes the rise.
    if (drive == Drive::Limp)
        limpness = 1.0f;
    else if (limpness > Time().Delta() / risingSeconds)
        limpness -= Time().Delta() / risingSeconds;
    else if (limpness > 0.0f)
        FinishRising();
    if (limpness == 0.0f)
        return;

    // Parents go first: a child's Sample and Map read its parent bone's rotation, which must
    // already carry this frame's mapping. Once the figure rises, sampling stops and the bones
    // blend from the last limp pose.
    for (const auto& limb : limbs) {
        if (drive == Drive::Limp)
            limb->Sample();
        limb->Map(mappingWeight * SmoothStep(0.0f, 1.0f, limpness));
    }
}

Puppet::Drive Puppet::DueDrive() const
{
    if (!IsActiveAndEnabled() || !skeleton || limbs.empty())
        return Drive::None;
    if (GetBalance() == Balance::Down)
        return Drive::Limp;
    return mode == Mode::Active ? Drive::Steered : Drive::None;
}

void Puppet::Refresh()
{
    const Drive due = DueDrive();
    if (due == drive)
        return;
    // Limbs left out of the simulation hold no useful velocity, so they take the carrier's.
    // Between steered and limp the velocities are not reset here, or a knock would be lost.
    if (drive == Drive::None) {
        const auto* carrier = skeleton->GetInParents<Rigidbody>();
        for (const auto& limb : limbs) {
            limb->body->SetVelocity(carrier ? carrier->Velocity() : Vec3());
            limb->body->SetAngularVelocity({});
        }
    }
    StartLimbs(due);
}

void Puppet::StartLimbs(Drive newDrive)
{
    drive = newDrive;
    // All limbs leave before the first one moves, so no joint is active while its two limbs stand
    // in different poses.
    for (const auto& limb : limbs)
        limb->LeaveSimulation();
    if (drive == Drive::None)
        return;
    for (const auto& limb : limbs) {
        limb->MoveToBone();
        limb->JoinSimulation(drive == Drive::Limp);
    }
}

void Puppet::KeepStanding()
{
    Vec3 disturbance;
    for (const auto& limb : limbs)
        disturbance += limb->Disturbance();
    // Limb momenta are added as vectors, so opposite pushes cancel. A figure that is getting up
    // cannot be knocked over.
    if (balance == Balance::Standing && Length(disturbance) > knockOverSpeed * Mass()) {
        balance = Balance::Down;
        secondsDown = 0.0f;
        Refresh();
        lostBalance();
    } else if (!std::ranges::all_of(limbs, [](const auto& limb) { return limb->Steer(); })) {
        StartLimbs(Drive::Steered);
    }
}

void Puppet::LieDown()
{
    secondsDown += Time().Delta();
    if (secondsDown < leastSecondsDown || Length(Velocity()) > restingSpeed || !skeleton)
        return;
    // Moves along the ground only and before Refresh, which places the limbs on the bones.
    skeleton->SetPosition(skeleton->Position() + Horizontal(Pelvis().Object().Position() - skeleton->Position()));
    balance = Balance::GettingUp;
    Refresh();
}

void Puppet::FinishRising()
{
    limpness = 0.0f;
    for (const auto& limb : limbs) {
        limb->Unmap();
        // Without a drive nothing else would bring the limbs back from where they lay.
        if (drive == Drive::None)
            limb->MoveToBone();
    }
    if (balance == Balance::GettingUp) {
        balance = Balance::Standing;
        regainedBalance();
    }
}

} // namespace vorrel

/*
 * Turns clip events, jumps and landings into one-shot sounds, and footsteps and landings also into
 * dust from a single particle system that is moved to each foot in turn. OnCreated connects the
 * handlers and needs an AnimalLocomotion and an Animator on its own object.
 */
#include "kits/locomotion/footsteps.h"

namespace vorrel {
namespace {

constexpr float softestStep = 0.35f; ///< The volume at a crawl; it is 1 at the full run.
constexpr float dustySpeed = 3.0f;   ///< m/s over the ground, or of a fall.
constexpr float hardLanding = 20.0f; ///< m/s.
constexpr int mostLandingDust = 6;   ///< Particles a foot.

} // namespace

void Footsteps::OnCreated()
{
    animal = Object().Get<AnimalLocomotion>();
    animal->jumped.Add(*this, [this] { source->PlayOneShot(jumpSound); });
    animal->landed.Add(*this, &Footsteps::OnLanded);
    Object().Get<Animator>()->clipEvent.Add(*this, &Footsteps::OnClipEvent);
}

void Footsteps::OnClipEvent(const AnimationEvent& event)
{
    // The cast makes a negative number huge, so one comparison rejects both ends.
    if (!active || event.name != "Footstep" || !animal->IsGrounded() || std::size_t(event.number) >= feet.size())
        return;
    const float speed = Length(Object().Get<Rigidbody>()->Velocity());
    source->PlayOneShot(sounds[stepCount++ % sounds.size()], Lerp(softestStep, 1.0f, speed / animal->runSpeed));
    if (speed > dustySpeed)
        RaiseDust(*feet[event.number], 1);
}

void Footsteps::OnLanded(float fallSpeed)
{
    if (!active || fallSpeed < dustySpeed)
        return;
    source->PlayOneShot(landingSound);
    // Rounding up gives the softest landing that counts, at 3 m/s, 1 particle a foot instead of 0;
    // 10 m/s gives 3.
    for (const Ref<SceneObject>& foot : feet)
        RaiseDust(*foot, int(std::ceil(mostLandingDust * Clamp01(fallSpeed / hardLanding))));
}

void Footsteps::RaiseDust(const SceneObject& foot, int particles)
{
    dust->Object().SetPosition(foot.Position());
    dust->Emit(particles);
}

} // namespace vorrel

#include "game/minigames/school/chair_game_player.h"

#include "engine/time/clock.h"
#include "kits/puppet/puppet.h"

#include <cmath>

namespace vorrel {
namespace {

constexpr float runPerSpeed = 3.0f;
constexpr float turnRate = 10.0f;

} // namespace

void ChairGamePlayer::OnFirstFrame()
{
    if (!animator)
        animator = Object().GetInChildren<Animator>();
    if (animator)
        animator->SetBool("isWalking", true);
    SceneObject* parent = Object().Parent();
    ragdollRig = parent ? parent->GetInChildren<Puppet>() : Object().GetInChildren<Puppet>();
}

void ChairGamePlayer::UpdateMe()
{
    if (!chair)
        return;
    if (ragdollRig &&
        (ragdollRig->GetState() == Puppet::State::Dead || ragdollRig->GetBalance() != Puppet::Balance::Standing))
        return;
    SceneObject& self = Object();
    if (!start) {
        // About the chair round the downward axis, a fixed step a tick.
        const Quat step = AngleAxis(speed, -axis::up);
        const Vec3 centre = chair->Position();
        self.SetPose(centre + step * (self.Position() - centre), step * self.Rotation());
        return;
    }
    if (animator) {
        animator->SetBool("isWalking", false);
        animator->SetBool("isRunning", true);
    }
    const float dt = Time().Delta();
    // Forward however the circling runs, or a player going round the other way would run off backwards.
    self.SetPosition(self.Position() + self.Forward() * (runPerSpeed * std::abs(speed) * dt));
    Vec3 towards = chair->Position() - self.Position();
    if (Length(towards) > 1e-3f)
        self.SetRotation(Slerp(self.Rotation(), LookRotation(towards), dt * turnRate));
}

} // namespace vorrel

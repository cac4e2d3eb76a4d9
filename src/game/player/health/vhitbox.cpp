/*
 * Takes hits for the player: a hit passes the optional interval check, then the invincibility
 * check, and only then costs HP, starts a new invincible spell, throws the body if asked and plays
 * a voice. The flinch and ThrowFrom are separate calls that neither check holds back.
 */
#include "game/player/health/vhitbox.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/audio/sound_manager.h"
#include "game/player/attack/vblow_off.h"
#include "game/player/health/vstatus.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {
namespace {

constexpr float sectorAngle = 60.0f; ///< Front, side and back share each half of the body.

} // namespace

bool VHitbox::GetDamage(float damage, float damageInterval, bool activateRagdoll)
{
    // An interval of 0 or less skips this check and leaves lastDamagedTime untouched.
    if (damageInterval > 0.0f) {
        if (Time().Now() - lastDamagedTime <= damageInterval)
            return false;
        lastDamagedTime = Time().Now();
    }
    return GetDamage(damage, activateRagdoll);
}

bool VHitbox::GetDamage(float damage, bool activateRagdoll)
{
    if (IsInvincible)
        return false;
    VorrelManager::Instance()->VStatusScript->ChangeHP(-damage);
    BeInvincible();
    if (activateRagdoll)
        BlowOff();
    if (!voices.empty())
        SoundManager::PlaySound_OneShot(Random().Pick(voices));
    return true;
}

void VHitbox::GetDamageReaction(const Collider& collider, const Vec3& from)
{
    // The flinch plays on Animator_Normal, so the other states have none.
    if (!VorrelManager::StateEquals(VSTATE::Normal))
        return;
    const SceneObject& box = collider.Object();
    const float angle =
        SignedAngle(box.Forward(), collider.WorldBounds().ClosestPoint(from) - box.Position(), axis::up);
    Animator& animator = *VorrelManager::Instance()->Animator_Normal;
    // Widening the angle by one sector before the cast cuts toward zero keeps 0 out, and the sign
    // tells the side: 75 degrees gives 135 / 60, so 2, and -30 gives -90 / 60, so -1.
    animator.SetInt("IDInt", int((angle >= 0.0f ? angle + sectorAngle : angle - sectorAngle) / sectorAngle));
    animator.SetTrigger("Damaged");
}

void VHitbox::BeInvincible()
{
    IsInvincible = true;
    invincibility.Stop(); // A roll just after a hit gets its whole time.
    invincibility = After(RealSeconds{invincibleTime}, [this] { IsInvincible = false; });
}

void VHitbox::BlowOff()
{
    // The blow is placed one unit straight below the box, which sends the body up.
    if (blowOff)
        blowOff->BlowOff(Object().Position() + axis::down);
}

void VHitbox::ThrowFrom(const Vec3& from, float back, float up)
{
    if (blowOff)
        blowOff->ThrowFrom(from, back, up);
}

} // namespace vorrel

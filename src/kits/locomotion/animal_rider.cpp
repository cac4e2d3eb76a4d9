/*
 * Hangs the rider's object under the saddle on mounting and returns it to its earlier parent on
 * dismounting; steering, jumps and attacks reach the animal only in between. Mount and Dismount
 * update isRiding and the animal's isMounted before they raise their events, so listeners already
 * see the new state.
 */
#include "kits/locomotion/animal_rider.h"

namespace vorrel {

bool AnimalRider::CanMount() const
{
    if (isRiding || !mount || mount->IsMounted())
        return false;
    const SceneObject& near = mountTrigger ? mountTrigger->Object() : mount->Object();
    return Distance(near.Position(), Object().Position()) <= reach;
}

bool AnimalRider::MountPressed()
{
    if (isRiding) {
        Dismount();
        return true;
    }
    if (!CanMount())
        return false;
    Mount();
    return true;
}

void AnimalRider::Steer(const Vec3& direction)
{
    if (isRiding && mount && mount->animal)
        mount->animal->Move(direction);
}

void AnimalRider::Jump()
{
    if (isRiding && mount && mount->animal)
        mount->animal->RequestJump();
}

void AnimalRider::Attack()
{
    if (isRiding && mount && mount->animator)
        mount->animator->SetTrigger("Attack");
}

void AnimalRider::Mount()
{
    Mountable& animal = *mount;
    animal.isMounted = true;
    isRiding = true;
    homeParent = Object().Parent();
    Object().AttachTo(animal.Saddle());
    animal.mounted();
    mounted(animal);
}

void AnimalRider::Dismount()
{
    if (!isRiding)
        return;
    isRiding = false;
    // The mount may be gone by now: the rider still gets its old parent back, but is not moved
    // beside a saddle, and no event goes out.
    Mountable* animal = mount.Get();
    SceneObject* saddle = animal ? &animal->Saddle() : nullptr;
    Object().SetParent(homeParent.Get());
    // Only the saddle's yaw is kept, so a rider leaving a pitched animal stands upright.
    if (saddle)
        Object().SetPose(saddle->Position() + saddle->Right() * dismountSide, Yaw(saddle->EulerAngles().y));
    if (!animal)
        return;
    animal->isMounted = false;
    if (animal->animal)
        animal->animal->Move({});
    animal->dismounted();
    dismounted(*animal);
}

} // namespace vorrel

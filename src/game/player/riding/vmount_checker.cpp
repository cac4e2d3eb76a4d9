/*
 * Offers the rider the mountable whose trigger was entered last and withdraws it when that trigger
 * is left, ignoring both events while the rider is mounting or riding.
 */
#include "game/player/riding/vmount_checker.h"

#include "engine/physics/collider.h"
#include "game/core/constant_scriptable.h"
#include "kits/locomotion/animal_rider.h"

namespace vorrel {

void VMountChecker::OnTriggerEnter(Collider& other)
{
    auto* trigger = other.Object().Get<MountTrigger>();
    if (!rider || rider->IsRiding() || rider->IsMounting() || !trigger || !trigger->mountable)
        return;
    rider->mount = trigger->mountable;
    rider->mountTrigger = *trigger;
    trigger->mountable->canBeMounted(true);
}

void VMountChecker::OnTriggerExit(Collider& other)
{
    auto* trigger = other.Object().Get<MountTrigger>();
    if (!rider || rider->IsRiding() || rider->IsMounting() || !trigger ||
        other.Object().tag != ConstantScriptable::Tag_MountTrigger)
        return;
    Mountable* mountable = rider->mount.Get();
    // With two overlapping triggers, leaving the first after entering the second changes nothing,
    // because mountTrigger already names the second.
    if (mountable && !mountable->IsMounted() && rider->mountTrigger.Get() == trigger) {
        rider->mountTrigger = nullptr;
        rider->mount = nullptr;
        mountable->canBeMounted(false);
    }
}

} // namespace vorrel

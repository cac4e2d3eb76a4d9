/*
 * Turns a beaten hamster into part of its slowing wheel, then into a loose object that can be
 * grabbed, and switches off its cables at the power plant at once.
 */
#include "game/world/destructibles/hamster_has_health_bar.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "game/audio/sound_manager.h"
#include "game/core/constant_scriptable.h"
#include "game/world/destructibles/power_plant.h"
#include "kits/auto_rotate/auto_rotate.h"

namespace vorrel {

void HamsterHasHealthBar::Break()
{
    EffectPlay();
    HideHealthBar(Object());
    // As a child of the wheel, the hamster is carried round with it while it runs down.
    Object().SetParent(&autoRotate->Object());
    if (auto* animator = Object().Get<Animator>())
        animator->SetTrigger("Dead");
    SoundManager::PlaySound(SoundIndex::HamsterWheel);
    autoRotate->StopOver(StopTime);
    // The same StopTime as the wheel's, so the body gets its physics and its new tag only when the
    // wheel has come to rest.
    After(Seconds{StopTime}, [this] {
        Object().GetOrAdd<Rigidbody>();
        Object().tag = ConstantScriptable::Tag_Grabbable;
    });
    if (PowerPlant* plant = PowerPlant::Instance())
        plant->OFF(Cables);
}

} // namespace vorrel

/*
 * While in use, gathers the colliders that the neck sticks to, one per HUD mark, and after release
 * sends missiles at them and clears the locks. UpdateMe steers this through isFired: use clears
 * it, and Launch is then tried each frame until the cool-down lets it through and sets it again.
 * The inherited fixed update still runs during use, but Fire is empty here, so the volley comes
 * from Launch alone.
 */
#include "game/player/equipment/vequip_rocket_pods.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/sound_manager.h"
#include "game/player/combat/homing_missile.h"
#include "game/player/equipment/vequip_checker.h"
#include "game/player/neck/ray_controller.h"
#include "game/ui/ui_manager.h"
#include "game/world/destructibles/object_has_health_bar.h"
#include "game/world/enemies/enemy_hit_box.h"

namespace vorrel {

void VEquip_RocketPods::OnCreated()
{
    VEquip_Gun::OnCreated();
    ResetTargets();
}

void VEquip_RocketPods::ResetTargets()
{
    TargetDictionary.clear();
    const UIManager* hud = UIManager::Instance();
    if (!hud || !hud->MissileTargetParent)
        return;
    for (SceneObject* mark : hud->MissileTargetParent->Children())
        TargetDictionary.emplace_back(*mark, nullptr);
}

void VEquip_RocketPods::OnUnequip()
{
    for (auto& [mark, locked] : TargetDictionary) {
        locked = nullptr;
        if (mark)
            mark->SetActive(false);
    }
    // Without this, a release still waiting at unequip could reach Launch later with no locks and
    // play the shot's effects for nothing.
    isFired = true;
    VEquip_Gun::OnUnequip();
}

int VEquip_RocketPods::MarkedCount() const
{
    return int(std::ranges::count_if(TargetDictionary, [](const auto& entry) { return bool(entry.second); }));
}

void VEquip_RocketPods::UpdateMe()
{
    if (TargetDictionary.empty())
        ResetTargets(); // The HUD may come after the player.
    if (IsUsing) {
        isFired = false;
        TargetTest();
    } else if (!isFired) {
        Launch();
    }
    ShowMarks();
}

void VEquip_RocketPods::TargetTest()
{
    SceneObject* aimed = RayCTRL ? RayCTRL->StickObj() : nullptr;
    Collider* collider = aimed ? aimed->Get<Collider>() : nullptr;
    // The health bar or hit box must sit on the same object as the collider.
    if (!collider || (!aimed->Get<ObjectHasHealthBar>() && !aimed->Get<EnemyHitBox>()))
        return;
    // One collider takes one mark, so resting the aim on a target does not use up the others.
    if (std::ranges::any_of(TargetDictionary, [&](const auto& entry) { return entry.second.Get() == collider; }))
        return;
    for (auto& [mark, locked] : TargetDictionary) {
        // The first free mark is taken and the search ends, so a frame adds at most one lock. With
        // no mark free, a new target is ignored without a sound.
        if (!locked) {
            SoundManager::PlaySound(SoundIndex::LockOn);
            locked = *collider;
            return;
        }
    }
}

void VEquip_RocketPods::Launch()
{
    // With coolTime 2 and a volley at 10 s, a release at 11 s launches at 12 s. The locks are kept
    // meanwhile, so pressing again before then adds to them.
    if (Time().Now() - firedTime < coolTime)
        return; // Tried again next frame, so a release in the cool-down launches at its end.
    firedTime = Time().Now();
    isFired = true;
    // Each missile flies once a volley; marks beyond the missiles are let go.
    std::size_t used = 0;
    for (auto& [mark, locked] : TargetDictionary) {
        if (!locked || used == Missiles.size())
            continue;
        if (const Ref<HomingMissile>& missile = Missiles[used++])
            missile->Fire(*locked);
    }
    FireFXOnly();
    for (auto& entry : TargetDictionary)
        entry.second = nullptr;
    if (vEquipChecker)
        vEquipChecker->Fire_Spine();
}

void VEquip_RocketPods::ShowMarks()
{
    const Camera* camera = Camera::Main();
    for (auto& [mark, locked] : TargetDictionary) {
        if (!mark)
            continue;
        // Marks vanish on release, even while their locks still wait for the cool-down.
        const bool isShown = locked && IsUsing;
        mark->SetActive(isShown);
        RectTransform* rect = mark->Get<RectTransform>();
        if (isShown && camera && rect)
            rect->SetScreenPosition(Vec2(camera->WorldToScreen(locked->WorldBounds().Centre())));
    }
}

} // namespace vorrel

/*
 * Gives the player its durability, a state hook on the roll, and a trigger box at the body's
 * middle that carries the hit box, the blow-off and the zone checker.
 */
#include "content/data/player_tuning.h"
#include "content/player/player_parts.h"
#include "content/sounds/player_sounds.h"
#include "engine/physics/collider.h"
#include "game/player/attack/vblow_off.h"
#include "game/player/checkers/vzone_checker.h"
#include "game/player/health/vhitbox.h"
#include "game/player/health/vrolling_state_behavior.h"
#include "game/player/health/vstatus.h"

namespace vorrel::player {

void AddHealth(VorrelManager& hub, SceneObject& body, const Deer& deer)
{
    hub.Object().Add<VStatus>().Durability = data::Player()->Durability;
    deer.animator->AddStateHook<VRollingStateBehavior>("Roll");

    SceneObject& point = body.AddChild("Hit Box Point", axis::up * bodyMiddle);
    SceneObject& box = point.AddChild("Hit Box");
    box.tag = VHitbox::tag;
    box.SetLayer(Layer::PlayerHitBox);
    auto& volume = box.Add<BoxCollider>();
    // Centred on the point, the box reaches 0.8 above and below the body's middle and 0.7 ahead
    // and behind.
    volume.size = {0.8f, 1.6f, 1.4f};
    volume.SetTrigger(true);

    auto& hitbox = box.Add<VHitbox>();
    hitbox.HitboxPoint_Normal = point;
    hitbox.blowOff = box.Add<VBlowOff>();
    hitbox.voices = sounds::DeerHurtVoices();
    // MeetEnemies finds the box through this field, so it can run only after this function.
    hub.VHitboxScript = hitbox;
    box.Add<VZoneChecker>();
}

} // namespace vorrel::player

#include "content/player/human/human_hand.h"

#include "content/equipment/gear_models.h"
#include "content/models/palette.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/checkers/vgrab_checker.h"
#include "game/player/combat/fighter.h"
#include "game/player/combat/vhit_collider.h"

namespace vorrel::player {
namespace {

constexpr float reach = 1.4f;       ///< Of the volume that notices what can be grabbed.
constexpr float bladeLength = 1.1f; ///< As the swords lying in the city.

/// The blade points out of the fist, away from the thumb's side of the hand.
const Quat outOfTheFist = Euler(135, 0, 0);

void AddStrikeVolume(SceneObject& object, HitType part, VAttackType kind, float radius, float length, Vec3 centre)
{
    object.SetLayer(Layer::PlayerVolume);
    auto& capsule = object.Add<CapsuleCollider>();
    capsule.radius = radius;
    capsule.height = length;
    capsule.centre = centre;
    capsule.SetTrigger(true);
    capsule.SetEnabled(false);
    auto& volume = object.Add<VHitCollider>();
    volume.hitType = part;
    volume.vAttackType = kind;
}

/// A blade reaches further than it looks, so that a stroke at a wall lands.
SceneObject& AddHeldSword(SceneObject& hand, const char* name, MeshPtr model, MeshPtr blade, VAttackType kind)
{
    SceneObject& sword = hand.AddChild(name, {}, outOfTheFist);
    sword.Add<MeshRenderer>().mesh = std::move(model);
    if (blade)
        sword.AddChild("Blade").Add<MeshRenderer>().mesh = std::move(blade);
    AddStrikeVolume(sword.AddChild("Stroke"), HitType::RIGHT_HAND, kind, 0.45f, bladeLength + 0.9f,
                    axis::up * (bladeLength * 0.6f));
    return sword;
}

} // namespace

void AddGrabHand(VorrelManager& hub, SceneObject& body, const Creature& human)
{
    SceneObject& hand = human.hands.back()->AddChild("Grab Hand");
    hand.SetLayer(Layer::PlayerVolume);
    hand.Add<Rigidbody>().SetKinematic(true);
    auto& notice = hand.Add<SphereCollider>();
    notice.radius = reach;
    notice.SetTrigger(true);

    auto& checker = hand.Add<VGrabChecker>();
    checker.joint = hand.Add<HingeJoint>();
    checker.joint->maxSeparation = 1.5f;
    checker.GrabObjects[GrabType::Katana] =
        AddHeldSword(hand, "Held Katana", models::Katana(), nullptr, VAttackType::Katana);
    checker.GrabObjects[GrabType::Lightsaber] =
        AddHeldSword(hand, "Held Lightsaber", models::Lightsaber(), models::LightsaberBlade(), VAttackType::LightSaber);

    auto& fighter = body.Add<Fighter>();
    fighter.includesHidden = true;
    fighter.ListenTo(*human.animator);
    checker.humanFighter = fighter;
    hub.VGrabCheckerScript = checker;
}

} // namespace vorrel::player

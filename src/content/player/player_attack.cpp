#include "content/player/player_particles.h"
#include "content/player/player_parts.h"
#include "content/sounds/player_sounds.h"
#include "engine/physics/collider.h"
#include "game/player/attack/attack_force.h"
#include "game/player/attack/strike_state.h"
#include "game/player/attack/vattack.h"
#include "game/player/combat/foot_attack_state.h"
#include "game/player/combat/vhit_collider.h"

namespace vorrel::player {
namespace {

Collider& AddPushVolume(SceneObject& body)
{
    SceneObject& volume = body.AddChild("Push Volume", axis::up * bodyMiddle);
    volume.SetLayer(Layer::PlayerVolume);
    auto& sphere = volume.Add<SphereCollider>();
    sphere.centre = axis::forward * 0.8f;
    sphere.radius = 1.7f;
    sphere.SetTrigger(true);

    auto& push = volume.Add<AttackForce>();
    push._forcePower = 900.0f;
    push._forceHeight = 0.55f;
    push._torquePower = 600.0f;
    return sphere;
}

/// They are far bigger than the hooves, and the hind kick reaches ahead too: a blow that looks close lands. The hind
/// kick reaches as far behind as the front hooves reach ahead. Each capsule runs from tip to tip between its ends.
void AddBlows(VorrelManager& hub, SceneObject& body, Animator& animator)
{
    const struct {
        const char* name;
        HitType part;
        float back, front; ///< Metres from the body's middle to the capsule's ends.
    } blows[] = {{"Fore Hooves", HitType::LEFT_HAND, -0.2f, 2.8f},
                 {"Antlers", HitType::HEAD, -0.2f, 3.0f},
                 {"Hind Hooves", HitType::LEFT_LEG, -2.8f, 2.6f}};
    for (const auto& [name, part, back, front] : blows) {
        SceneObject& volume = body.AddChild(std::string(name) + " Blow", {0.0f, 1.0f, (back + front) / 2.0f});
        volume.SetLayer(Layer::PlayerVolume);
        auto& capsule = volume.Add<CapsuleCollider>();
        capsule.along = CapsuleCollider::Axis::Z;
        capsule.radius = 1.25f;
        capsule.height = front - back;
        capsule.SetTrigger(true);
        capsule.SetEnabled(false);
        auto& blow = volume.Add<VHitCollider>();
        blow.hitType = part;
        blow.vAttackType = VAttackType::Foot;
    }

    auto& fighter = body.Add<Fighter>();
    fighter.ListenTo(animator);
    animator.AddStateHook<FootAttackState>("Attack");
    animator.AddStateHook<StrikeState>("Attack");
    // Going limp stops the animator in the middle of a blow.
    hub.CurrentSTATE.mChanged.Add(fighter, [&fighter](VSTATE) { fighter.OnHitEventEnd(); });
}

} // namespace

void AddAttack(VorrelManager& hub, SceneObject& body, const Deer& deer)
{
    auto& attack = hub.Object().Add<VAttack>();
    attack.InAttackCollider = AddPushVolume(body);
    AddBlows(hub, body, *deer.animator);

    ParticleSystem& dust = AddHoofDust(body.AddChild("Attack Dust"));
    attack.EffectEventList.emplace_back().Add(dust, [&dust] { dust.Emit(10); });

    for (const bool isFull : {false, true}) {
        SceneObject& lightning = deer.head->AddChild("Charge", axis::up * Deer::antlerReach);
        AddBeamCharge(lightning, isFull);
        lightning.SetActive(false);
        attack.BeamList[isFull].lightning = lightning;
    }
    attack.beamStartTransform = deer.head->AddChild("Beam Start", axis::up * Deer::antlerReach);
    attack.chargedSound = sounds::BeamCharged();
}

} // namespace vorrel::player

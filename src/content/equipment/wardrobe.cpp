#include "content/equipment/equipment_templates.h"

#include "content/creatures/human.h"
#include "content/equipment/gear_models.h"
#include "content/equipment/wearables.h"
#include "content/player/player_parts.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/checkers/vtreasure_checker.h"
#include "game/player/combat/treasure_chest.h"
#include "game/player/equipment/jump_boosters.h"
#include "game/player/equipment/vequip_boots.h"
#include "game/player/equipment/vequip_checker.h"
#include "game/player/equipment/vequip_juke.h"
#include "game/player/equipment/vequipment.h"
#include "game/player/human/vhuman.h"

namespace vorrel::player {
namespace {

constexpr Vec3 headPlace{0.0f, 0.0f, 0.0f};
constexpr Vec3 backPlace{0.0f, 0.2f, -0.1f}; ///< From the chest bone up to the top of the back.
constexpr float reach = 1.3f;                ///< Metres from the deer's middle at which a pick-up is noticed.
constexpr float wornScale = 1.4f;            ///< Toy-sized weapons would vanish on the deer from the camera.

/// The antlers under one parent, so that a worn gun can hide both kinds at once.
SceneObject& GatherAntlers(const Deer& deer)
{
    SceneObject& antlers = deer.head->AddChild("Antlers");
    for (MeshRenderer* kind : {deer.antlers, deer.spaceAntlers}) {
        if (kind)
            kind->Object().SetParent(&antlers);
    }
    return antlers;
}

/// The guns on a mount jolt back with each shot.
ControllerPtr RecoilController()
{
    constexpr float kick = 0.06f;   ///< Metres.
    constexpr float settle = 0.14f; ///< Seconds.
    static const ControllerPtr controller = [] {
        AnimationClip rest{.length = 1.0f, .loops = true};
        rest.tracks.push_back({.target = "Recoil", .position = {{{0.0f, Vec3()}}}});
        AnimationClip shot{.length = settle};
        shot.tracks.push_back({.target = "Recoil", .position = {{{0.0f, axis::back * kick}, {settle, Vec3()}}}});
        return MakeController(
            {{.name = "Idle", .clip = Share(std::move(rest))}, {.name = "shot", .clip = Share(std::move(shot))}},
            {{.from = "shot", .to = "Idle", .fade = 0.02f, .exitTime = 1.0f}});
    }();
    return controller;
}

/// A mount whose items sit on a holder that recoils.
SceneObject& AddMount(SceneObject& place, std::string name, Ref<Animator>& recoil)
{
    SceneObject& mount = place.AddChild(std::move(name));
    auto& animator = mount.Add<Animator>();
    animator.controller = RecoilController();
    recoil = animator;
    mount.AddChild("Recoil");
    return mount;
}

/// Where the human wears the deer's things: on its head and high on its back, with boots of its own.
void FitHumanForm(VEquipChecker& wardrobe, SceneObject& human)
{
    // On the body itself, whose axes are the human's own, and not on its bones, which turn every which way.
    wardrobe.Head_Human = human.AddChild("Head Place", {0.0f, 1.72f, 0.05f});
    wardrobe.Spine_Human = human.AddChild("Back Place", {0.0f, 1.3f, -0.12f});

    if (auto* boots = dynamic_cast<VEquip_Boots*>(wardrobe.Item(VEquipType::Boots))) {
        for (int index = 0; index < limbCount; ++index) {
            const CreatureLimb limb(HumanAnatomy(), index);
            if (limb.isArm)
                continue;
            SceneObject& boot = human.FindChild(limb.end)->AddChild("Boot", {0.0f, 0.02f, 0.04f});
            boot.SetLocalScale(Vec3(0.8f));
            boot.Add<MeshRenderer>().mesh = models::Boot();
            boot.SetActive(false);
            boots->Boots[VSTATE::Human].emplace_back(boot);
        }
    }
    if (auto* jukebox = dynamic_cast<VEquip_Juke*>(wardrobe.Item(VEquipType::Juke)))
        jukebox->jPosi_Human = jukebox->Object().AddChild("On The Human", {0.0f, -0.07f, 0.12f});
    if (auto* animator = human.Get<Animator>())
        animator->AddStateHook<DeerJumpBehaviour>("Air.Jump").isHuman = true;
}

} // namespace

void AddWearables(VorrelManager& hub, SceneObject& body, const Deer& deer)
{
    SceneObject& sense = body.AddChild("Equipment Checker", axis::up * bodyMiddle);
    sense.SetLayer(Layer::PlayerVolume);
    auto& volume = sense.Add<SphereCollider>();
    volume.radius = reach;
    volume.SetTrigger(true);
    auto& wardrobe = sense.Add<VEquipChecker>();
    hub.VEquipCheckerScript = wardrobe;
    hub.VTreasureChecker = sense.Add<VTreasureChecker>();
    sense.Add<GetItemCollider>();

    wardrobe.Head_Normal = deer.head->AddChild("Head Place", headPlace);
    wardrobe.Spine_Normal = deer.chest->AddChild("Back Place", backPlace);
    wardrobe.EquipParent = AddMount(*wardrobe.Head_Normal, "Head Mount", wardrobe.gunAnimator);
    wardrobe.EquipParent_Spine = AddMount(*wardrobe.Spine_Normal, "Back Mount", wardrobe.gunAnimator_Spine);
    wardrobe.AntlersParent = GatherAntlers(deer);

    for (const equipment::Wearable& wearable : equipment::Wearables()) {
        SceneObject& mount =
            *(wearable.mount == equipment::Mount::Head ? wardrobe.EquipParent : wardrobe.EquipParent_Spine)
                 ->FindChild("Recoil");
        SceneObject& item =
            mount.AddChild(std::string(EnumName(wearable.type)), wearable.at * wornScale, Euler(wearable.turn));
        item.SetLocalScale(Vec3(wornScale));
        if (MeshPtr mesh = wearable.model())
            item.Add<MeshRenderer>().mesh = std::move(mesh);
        VEquipment& equipment = wearable.fit(item, deer);
        wardrobe.VEquipments[wearable.type] = {equipment, PickUpTemplate(wearable.type)};
        if (auto* boots = dynamic_cast<VEquip_Boots*>(&equipment))
            wardrobe.boots = *boots;
    }
    wardrobe.VEquipments[VEquipType::Key] = {nullptr, PickUpTemplate(VEquipType::Key)};
    if (hub.VHumanScript)
        FitHumanForm(wardrobe, hub.VHumanScript->Object());
}

} // namespace vorrel::player

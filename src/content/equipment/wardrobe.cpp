#include "content/equipment/equipment_templates.h"

#include "content/equipment/wearables.h"
#include "content/player/player_parts.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/checkers/vtreasure_checker.h"
#include "game/player/combat/treasure_chest.h"
#include "game/player/equipment/vequip_checker.h"
#include "game/player/equipment/vequip_boots.h"
#include "game/player/equipment/vequipment.h"

namespace vorrel::player {
namespace {

constexpr Vec3 headPlace{0.0f, 0.0f, 0.0f};
constexpr Vec3 backPlace{0.0f, 0.2f, -0.1f}; ///< From the chest bone up to the top of the back.
constexpr float reach = 1.3f;               ///< Metres from the deer's middle at which a pick-up is noticed.
constexpr float wornScale = 1.4f;           ///< Toy-sized weapons would vanish on the deer from the camera.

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
    wardrobe.EquipParent = wardrobe.Head_Normal->AddChild("Head Mount");
    wardrobe.EquipParent_Spine = wardrobe.Spine_Normal->AddChild("Back Mount");
    wardrobe.AntlersParent = GatherAntlers(deer);

    for (const equipment::Wearable& wearable : equipment::Wearables()) {
        SceneObject& mount = wearable.mount == equipment::Mount::Head ? *wardrobe.EquipParent
                                                                      : *wardrobe.EquipParent_Spine;
        SceneObject& item = mount.AddChild(std::string(EnumName(wearable.type)), wearable.at * wornScale,
                                           Euler(wearable.turn));
        item.SetLocalScale(Vec3(wornScale));
        if (MeshPtr mesh = wearable.model())
            item.Add<MeshRenderer>().mesh = std::move(mesh);
        VEquipment& equipment = wearable.fit(item, deer);
        wardrobe.VEquipments[wearable.type] = {equipment, PickUpTemplate(wearable.type)};
        if (auto* boots = dynamic_cast<VEquip_Boots*>(&equipment))
            wardrobe.boots = *boots;
    }
    wardrobe.VEquipments[VEquipType::Key] = {nullptr, PickUpTemplate(VEquipType::Key)};
}

} // namespace vorrel::player

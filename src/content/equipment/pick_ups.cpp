/*
 * Builds the items that lie in the world to be taken and enters them in the catalog. BuildPickUp
 * puts together a glowing ring, a falling body, the turning model, two particle effects and a
 * trigger whose VEquipChanger carries the item's type. PickUpTemplate makes one template for each
 * type and keeps it, so the catalog and the wardrobe work with the same ones.
 * RegisterEquipmentTemplates goes through the types, then adds the treasure, the coin, the swords
 * and the projectiles.
 */
#include "content/equipment/equipment_templates.h"

#include "content/effects/layers.h"
#include "content/equipment/gear_models.h"
#include "content/equipment/projectiles.h"
#include "content/equipment/swords.h"
#include "content/equipment/treasure.h"
#include "content/equipment/wearables.h"
#include "content/models/palette.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/constant_scriptable.h"
#include "game/player/equipment/vequip_changer.h"
#include "kits/auto_rotate/auto_rotate.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {
namespace {

using namespace palette;

constexpr float shownAbove = 1.0f;  ///< Metres from the ground to the turning model.
constexpr float shownScale = 3.4f;  ///< Larger than worn, so that it reads from across the square.
constexpr float takingReach = 1.0f; ///< Radius of the trigger.

MeshPtr GlowRing()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        // The last point of the profile repeats the first, which closes the ring's cross-section.
        model.Use({yellow, 1.0f}).Lathe({{0.55f, 0.0f}, {0.62f, 0.02f}, {0.55f, 0.04f}, {0.55f, 0.0f}}, 16);
        return model.Finish();
    }();
    return mesh;
}

/// The item's worn look with its moving parts, as the wardrobe shows it, or the key.
void AddLook(SceneObject& model, VEquipType type)
{
    // The key is dealt with before the search, since it is no wearable: the wardrobe lists it with
    // a pick-up but no equipment.
    if (type == VEquipType::Key) {
        model.Add<MeshRenderer>().mesh = models::Key();
        return;
    }
    const equipment::Wearable* wearable = equipment::FindWearable(type);
    // A type without a wearable still becomes a pick-up with its ring, light and trigger, only
    // without a model.
    if (!wearable)
        return;
    if (MeshPtr mesh = wearable->PickUpModel())
        model.Add<MeshRenderer>().mesh = std::move(mesh);
}

/// Dropped from a chest or off the deer, a pick-up falls and lies on what it lands on.
void MakeFalling(SceneObject& root)
{
    auto& body = root.Add<Rigidbody>();
    body.SetMass(5.0f);
    // Free to move along each axis but not to turn, so the ring stays flat and the model and
    // beacon stay above it.
    body.SetFreeAxes(Vec3(1.0f), Vec3(0.0f));
    // Raised by half the box's height of 0.1, which puts its underside at the root's own height,
    // where the ring lies.
    SceneObject& base = root.AddChild("Base", axis::up * 0.05f);
    base.SetLayer(Layer::Debris);
    base.Add<BoxCollider>().size = {0.9f, 0.1f, 0.9f};
}

void BuildPickUp(SceneObject& root, VEquipType type)
{
    root.Add<MeshRenderer>().mesh = GlowRing();
    MakeFalling(root);
    // A child of its own, so that the scale and the rotation touch neither the ring nor the
    // trigger.
    SceneObject& turning = root.AddChild("Model", axis::up * shownAbove);
    turning.SetLocalScale(Vec3(shownScale));
    turning.Add<AutoRotate>().speed = 60.0f;
    AddLook(turning, type);

    auto& sparkle = root.Add<ParticleSystem>();
    sparkle.loops = true;
    // The count of 0 asks for no burst; the rate below supplies a steady trickle instead.
    sparkle.settings = effects::Scatter(Sprite::Twinkle, 0, {yellow, white}, 0.6f, 0.12f);
    sparkle.settings.rate = 3.0f;
    sparkle.settings.offset = axis::up * shownAbove;

    // A column of rising light, so that a pick-up is seen from across a square.
    auto& beacon = root.AddChild("Beacon").Add<ParticleSystem>();
    beacon.loops = true;
    ParticleSettings& rising = beacon.settings;
    rising.rate = 8.0f;
    rising.lifetime = 1.4f;
    rising.area = {0.8f, 0.0f, 0.8f};
    // Over a lifetime of 1.4 seconds this carries a light about 2.2 metres up.
    rising.drift = axis::up * 1.6f;
    rising.angle = 0.0f;
    rising.size = {0.2f, 0.35f};
    rising.sizeOverLife = {0.2f, 1.0f, 0.0f};
    rising.colors = {orange, yellow};
    rising.sprite = Sprite::Twinkle;

    // At 1 metre up with a radius of 1, the trigger reaches from the ground to 2 metres.
    SceneObject& trigger = root.AddChild("Trigger", axis::up * shownAbove);
    trigger.tag = ConstantScriptable::Tag_Equip;
    trigger.SetLayer(Layer::Zone);
    auto& sphere = trigger.Add<SphereCollider>();
    sphere.radius = takingReach;
    sphere.SetTrigger(true);
    trigger.Add<VEquipChanger>().EquipType = type;
}

} // namespace

std::string PickUpPath(VEquipType type)
{
    return "Items/" + std::string(EnumName(type));
}

Template PickUpTemplate(VEquipType type)
{
    static std::map<VEquipType, Template> made;
    // Indexing creates an empty template for a new type, which the test below then fills. The
    // builder captures type by value because it runs after this call has returned.
    Template& pickUp = made[type];
    if (!pickUp)
        pickUp = Template(PickUpPath(type), [type](SceneObject& root) { BuildPickUp(root, type); });
    return pickUp;
}

void RegisterEquipmentTemplates(Catalog& catalog)
{
    // Value 0 gets no pick-up. The loop relies on the types being numbered without gaps up to
    // equipTypeCount, and on each having a name, as the name makes the path.
    for (int type = 1; type < equipTypeCount; ++type)
        catalog.AddTemplate(PickUpPath(VEquipType(type)), PickUpTemplate(VEquipType(type)));
    catalog.AddTemplate("Items/Treasure", TreasureTemplate());
    catalog.AddTemplate("Items/Coin", CoinTemplate());
    catalog.AddTemplate("Items/Katana", KatanaTemplate());
    catalog.AddTemplate("Items/Lightsaber", LightsaberTemplate());
    equipment::RegisterProjectiles(catalog);
}

} // namespace vorrel

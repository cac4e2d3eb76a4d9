/*
 * Builds the treasure chest and the coin. The chest is a heavy body with a separate lid and
 * bottom, a glint and a surrounding trigger that carries the tag of VTreasureChecker. The coin has
 * no rigid body, just a spinning face and a trigger beside its Money component. Both templates are
 * made on the first request and shared afterwards.
 */
#include "content/equipment/treasure.h"

#include "content/effects/layers.h"
#include "content/equipment/gear_models.h"
#include "content/models/palette.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/mechanisms/props/money.h"
#include "game/player/checkers/vtreasure_checker.h"
#include "game/player/combat/treasure_chest.h"
#include "kits/auto_rotate/auto_rotate.h"

namespace vorrel {
namespace {

constexpr Vec3 chestSize{1.0f, 0.85f, 0.66f};
constexpr float lidHeight = 0.5f;
constexpr float askingReach = 1.6f; ///< Metres from the chest at which Mount opens it.
constexpr float coinHeight = 0.6f;

void BuildChest(SceneObject& root)
{
    auto& body = root.Add<Rigidbody>();
    body.SetMass(40.0f);
    body.SetFreeAxes(Vec3(1.0f), Vec3(0.0f)); // Upright on slopes too.
    body.SetContinuous(true);
    root.Add<BoxCollider>().size = chestSize;
    // A box is centred on its object, so it is raised by half its height, 0.425, to make the chest
    // stand on its root.
    root.Get<BoxCollider>()->centre = axis::up * (chestSize.y / 2.0f);

    auto& chest = root.Add<TreasureChest>();
    chest.chestButtom = root.AddChild("Bottom").Add<MeshRenderer>();
    chest.chestTop = root.AddChild("Lid", axis::up * lidHeight).Add<MeshRenderer>();
    // Both lists grow in step, so one index picks a matching bottom and lid. There must be at
    // least one look, because the first of each is shown below.
    for (int look = 0; look < models::chestLooks; ++look) {
        chest.ButtomList.push_back(models::TreasureChestBottom(look));
        chest.TopList.push_back(models::TreasureChestTop(look));
    }
    chest.chestButtom->mesh = chest.ButtomList.front();
    chest.chestTop->mesh = chest.TopList.front();

    auto& glint = root.Add<ParticleSystem>();
    glint.loops = true;
    glint.settings = effects::Scatter(Sprite::Twinkle, 0, {palette::yellow, palette::white}, 0.7f, 0.15f);
    glint.settings.rate = 2.5f;
    glint.settings.offset = axis::up * 0.9f;

    SceneObject& trigger = root.AddChild("Trigger");
    trigger.tag = VTreasureChecker::treasureTag;
    trigger.SetLayer(Layer::Zone);
    auto& reach = trigger.Add<SphereCollider>();
    // Wider than the chest itself, whose sides are at most half a metre from the middle, so a
    // player standing next to it is within reach.
    reach.radius = askingReach;
    reach.centre = axis::up * 0.5f;
    reach.SetTrigger(true);
}

void BuildCoin(SceneObject& root)
{
    // The trigger sits on the root here and not on a child, so the root itself gets the layer.
    root.SetLayer(Layer::Zone);
    // Only this child spins. The trigger is centred at the same height of 0.6 and covers 0.15 to
    // 1.05 above the ground.
    SceneObject& face = root.AddChild("Face", axis::up * coinHeight);
    face.Add<MeshRenderer>().mesh = models::Coin();
    face.Add<AutoRotate>().speed = 180.0f;
    auto& touch = root.Add<SphereCollider>();
    touch.centre = axis::up * coinHeight;
    touch.radius = 0.45f;
    touch.SetTrigger(true);
    root.Add<Money>();
}

} // namespace

const Template& TreasureTemplate()
{
    static const Template chest("Treasure", BuildChest);
    return chest;
}

const Template& CoinTemplate()
{
    static const Template coin("Coin", BuildCoin);
    return coin;
}

} // namespace vorrel

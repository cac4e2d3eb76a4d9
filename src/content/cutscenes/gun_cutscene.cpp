/*
 * Scripts the cut-scene about the deer's first pistol, in three shots that cut at 1.8 and 3.6
 * seconds: the armed deer, a startled sheep, and two sheep at a barrier. The deer stands at the
 * stage's origin and the police further along +Z. Moves, sounds and captions are timed to the
 * shots by hand, so shifting a cut means shifting what belongs to it.
 */
#include "content/cutscenes/gun_cutscene.h"

#include "content/creatures/bestiary.h"
#include "content/creatures/deer.h"
#include "content/creatures/rig/skeleton.h"
#include "content/cutscenes/stage.h"
#include "content/equipment/wearables.h"
#include "content/models/police_barrier.h"
#include "content/sounds/enemy_voices.h"
#include "content/sounds/police_sounds.h"
#include "engine/render/mesh_renderer.h"

namespace vorrel {
namespace {

constexpr float length = 5.6f;

/// The deer as it stands in the square, the pistol strapped beside its head and its antlers put away.
void AddArmedDeer(SceneObject& body)
{
    const Deer deer = AddDeer(body);
    deer.animator->SetBool("Grounded", true);
    deer.antlers->Object().SetActive(false);
    // A child of the head, so the pistol goes along when the script turns the head from side to
    // side.
    SceneObject& pistol = deer.head->AddChild("Pistol", {0.24f, 0.0f, 0.07f});
    pistol.SetLocalScale(Vec3(1.4f));
    // The pistol's entry among the wearables must exist, since the result is used without a check.
    pistol.Add<MeshRenderer>().mesh = equipment::FindWearable(VEquipType::DesertEagle)->model();
}

void GunFound(Stage& stage)
{
    stage.HideLiveCast();
    Actor deer = stage.Cast(AddArmedDeer, {});
    stage.Shot(0.0f, 1.8f, {{1.6f, 1.6f, 2.6f}, {0.1f, 1.45f, 0.6f}, 40},
               {{1.1f, 1.55f, 1.9f}, {0.1f, 1.45f, 0.6f}, 34});
    stage.Caption(0.0f, 1.8f, "cutscene.gun.found");
    stage.Sound(0.3f, SoundIndex::Equip);
    // The empty first and last entries keep the head level. It looks to one side by 1.0 and swings
    // straight to the other.
    deer.Joint(bone::head).TurnTo(0.4f, 1.0f, {0, 25, 0}).TurnTo(1.0f, 1.7f, {0, -20, 0});

    Actor sheep = stage.Cast(AddSheep, {0, 0, 7}, city::south);
    stage.Shot(1.8f, 3.6f, {{-1.5f, 1.0f, 4.0f}, {0, 0.9f, 7}, 44}, {{-1.2f, 0.9f, 4.6f}, {0, 0.9f, 7}, 40});
    stage.Caption(1.8f, 3.6f, "cutscene.gun.armed");
    // The sheep jumps two metres back from the deer. Its yaw of 0 is absolute, so it also turns
    // its back on the deer in the air.
    sheep.LeapTo(2.1f, 2.7f, {0, 0, 9}, 0.8f).TurnTo(2.1f, 2.7f, {-20, 0, 0});
    stage.Sound(2.1f, sounds::EnemyVoices(EnemyType::Sheep).damaged.front());

    Actor partner = stage.Cast(AddSheep, {1.6f, 0, 10}, city::south);
    stage.Prop(models::PoliceBarrier(), {0.8f, 0, 8.2f});
    stage.Shot(3.6f, length, {{5, 2.5f, 3}, {0.8f, 0.8f, 8.5f}, 50}, {{5.5f, 3.0f, 2.5f}, {0.8f, 0.8f, 8.5f}, 50});
    stage.Caption(3.6f, length, "cutscene.gun.orders");
    stage.Sound(3.7f, sounds::PoliceWhistle());
    // It drops almost flat a metre behind the barrier, which stands at z 8.2. The height of 0.3
    // keeps the lying body above the ground.
    sheep.TurnTo(3.6f, 4.2f, {80, 0, 0}, Ease::OutBounce).MoveTo(3.6f, 4.2f, {0, 0.3f, 9.2f});
    // This walk ends with the cut-scene, so the partner is still moving when the picture goes.
    partner.WalkTo(3.8f, length, {1.6f, 0, 9.0f});
}

} // namespace

void AddGunCutscene(Scene& scene, CityTimelineManager& cutscenes)
{
    cutscenes.NormalPlayables[PlayableType::Gun] =
        AddCutscene(scene, "Gun", city::place::firstWeapon, length, GunFound);
}

} // namespace vorrel

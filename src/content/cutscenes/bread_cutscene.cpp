/*
 * Scripts the cut-scene in which the deer becomes a loaf of bread in front of the bakery. Deer and
 * loaf are two actors at the same mat, swapped under a burst of flour at one moment. The times of
 * that swap are written relative to `change`, but the hops and the bow that follow have fixed
 * times and must be moved by hand.
 */
#include "content/cutscenes/bread_cutscene.h"

#include "content/creatures/deer.h"
#include "content/creatures/rig/skeleton.h"
#include "content/cutscenes/stage.h"
#include "content/models/bread_loaf.h"
#include "content/sounds/cutscene_sounds.h"

namespace vorrel {
namespace {

constexpr float change = 2.0f; ///< When the flour flies.
constexpr float length = 5.0f;

/// The mat in front of the bakery's door, which is behind the stage.
constexpr Vec3 mat{0, 0, 0.6f};

void AddWalkingDeer(SceneObject& body)
{
    AddDeer(body).animator->SetBool("Grounded", true);
}

void AddLoaf(SceneObject& body)
{
    AddBreadLoaf(body.AddChild("Loaf"));
}

void Baking(Stage& stage)
{
    stage.HideLiveCast();
    Actor deer = stage.Cast(AddWalkingDeer, {0.6f, 0, 4.2f}, 180.0f);
    deer.WalkTo(0.0f, 1.6f, mat);
    deer.Joint(bone::head).TurnTo(1.6f, 1.9f, {-25, 0, 0});
    // The deer shrinks to a twentieth and is hidden at the moment the shrinking ends, so no tiny
    // deer is left on the mat.
    deer.ScaleTo(change, change + 0.15f, Vec3(0.05f), Ease::InSine);
    stage.Show(deer.Object(), 0.0f, change + 0.15f);
    stage.Shot(0.0f, change, {{4.0f, 1.7f, 5.5f}, {0, 1.5f, -1.5f}, 50}, {{3.2f, 1.5f, 4.4f}, {0, 1.2f, -1}, 46});
    stage.Caption(0.0f, change + 0.3f, "cutscene.bread.shop");
    stage.Sound(1.7f, sounds::OvenBell());

    stage.Effect(change, EffectType::FlyEffect, mat + Vec3(0, 0.5f, 0));
    stage.Sound(change, sounds::Pop());
    Actor loaf = stage.Cast(AddLoaf, mat, 180.0f);
    stage.Show(loaf.Object(), change);
    // The loaf waits at a tenth of its size while hidden, then springs up to full size,
    // overshooting a little.
    loaf.ScaleTo(0.0f, 0.0f, Vec3(0.1f)).ScaleTo(change, change + 0.45f, Vec3(1.0f), Ease::OutBack);

    // It turns round to the square in two hops, and takes a bow.
    loaf.LeapTo(2.9f, 3.25f, mat + Vec3(0, 0, 0.3f), 0.35f).LeapTo(3.5f, 3.85f, mat + Vec3(0, 0, 0.6f), 0.3f);
    // The half turn spans both hops, from the door to the square. The bow holds from 4.45 to 4.6,
    // and the empty angles stand it upright again.
    loaf.TurnTo(2.9f, 3.85f, {0, 0, 0}, Ease::InOutSine).TurnTo(4.2f, 4.45f, {18, 0, 0}).TurnTo(4.6f, 4.8f, {});
    // The thumps fall on the ends of the two hops.
    stage.Sound(3.25f, SoundIndex::Stomp, 0.3f);
    stage.Sound(3.85f, SoundIndex::Stomp, 0.3f);
    stage.Shot(change, length, {{1.8f, 0.9f, 3.4f}, {0, 0.4f, 0.8f}, 42}, {{1.3f, 0.75f, 3.0f}, {0, 0.35f, 1.0f}, 40});
    stage.Caption(change + 0.7f, length, "cutscene.bread.done");
}

} // namespace

void AddBreadCutscene(Scene& scene, CityTimelineManager& cutscenes)
{
    cutscenes.NormalPlayables[PlayableType::Bread] = AddCutscene(scene, "Baking", city::place::bread, length, Baking);
}

} // namespace vorrel

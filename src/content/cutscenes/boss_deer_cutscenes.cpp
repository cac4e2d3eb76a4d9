/*
 * Scripts and registers the three cut-scenes of the deer boss. Each script runs on a stage placed
 * at the middle of the arena and lays down actors, shots, captions and sounds by their times in
 * seconds. The meeting and the fall are played by doubles with the live cast hidden, whereas the
 * rising moves the real boss. The length given at registration equals the end of the script's last
 * shot, and the two must change together.
 */
#include "content/cutscenes/boss_deer_cutscenes.h"

#include "content/creatures/deer.h"
#include "content/creatures/rig/skeleton.h"
#include "content/cutscenes/stage.h"
#include "content/sounds/enemy_voices.h"

namespace vorrel {
namespace {

constexpr ImpulseShape thud{.amplitude = 0.18f, .duration = 0.5f};
constexpr float gateSide = 20.0f; ///< How far towards the gate the player's deer stands, in the stage's frame.

const AudioClipPtr& Cry(int index = 0)
{
    const auto& voices = sounds::EnemyVoices(EnemyType::Deer_Future).damaged;
    // Wraps, so an index beyond the recorded voices starts again from the first. There must be at
    // least one voice.
    return voices[std::size_t(index) % voices.size()];
}

void AddStandingDeer(SceneObject& body)
{
    // A double is told outright that it is on the ground, so that its animator shows it standing.
    AddDeer(body).animator->SetBool("Grounded", true);
}

void AddStandingFutureDeer(SceneObject& body)
{
    AddFutureDeer(body).animator->SetBool("Grounded", true);
}

/// The deer comes through the gate; its double waits in the middle of the ring.
void Meeting(Stage& stage)
{
    stage.HideLiveCast();
    Actor boss = stage.Cast(AddStandingFutureDeer, {});
    Actor deer = stage.Cast(AddStandingDeer, {0, 0, gateSide + 6}, city::south);
    // Six metres in 2.4 seconds, so the deer stops at its mark on the cut to the boss.
    deer.WalkTo(0.0f, 2.4f, {0, 0, gateSide});

    stage.Shot(0.0f, 2.4f, {{16, 13, 30}, {0, 1, 10}, 50}, {{9, 6, 27}, {0, 1, 12}, 50});
    stage.Caption(0.0f, 2.4f, "cutscene.boss_deer.arrival");

    stage.Shot(2.4f, 4.4f, {{1.6f, 1.5f, 3.4f}, {0, 1.35f, 0.3f}, 40}, {{1.0f, 1.4f, 2.6f}, {0, 1.35f, 0.3f}, 36});
    stage.Caption(2.4f, 4.4f, "cutscene.boss_deer.challenge");
    // The turns are added to the bone's own animation. The head stays thrown back from 3.2 to 3.4,
    // then dips.
    boss.Joint(bone::head).TurnTo(2.6f, 3.2f, {-20, 0, 0}).TurnTo(3.4f, 4.2f, {10, 0, 0});
    stage.Sound(2.7f, Cry());

    // The camera stands three metres behind the deer and looks past it at the boss in the middle.
    stage.Shot(4.4f, 6.4f, {{1.4f, 1.9f, gateSide + 3}, {0, 1, 0}, 45}, {{0.9f, 1.7f, gateSide + 2.4f}, {0, 1, 0}, 40});
    stage.Caption(4.4f, 6.4f, "cutscene.boss_deer.fight");
    deer.Joint(bone::head).TurnTo(4.6f, 5.2f, {-15, 0, 0});
    stage.Sound(5.0f, SoundIndex::Stomp, 0.6f);
}

/// The boss leaps back to the middle, rears and charges its antlers.
void Rising(Stage& stage, SceneObject& boss, const Vec3& middle)
{
    // Turns are absolute angles, so the heading is kept and repeated below. With a 0 in its place
    // the boss would swing round as it rears.
    const Vec3 heading = boss.LocalEulerAngles();
    Actor rearing = stage.Direct(boss);
    // The boss is at the root of the scene and not under the stage, so this is the world position
    // of the middle, while shots and effects use the stage's own frame.
    rearing.LeapTo(0.0f, 0.8f, middle, 2.5f);
    // It is up by 1.4 and holds the pose until 3.0, when the lightning strikes. It lands at 3.6,
    // together with the stomp and the shake.
    rearing.TurnTo(0.8f, 1.4f, {-40, heading.y, 0}, Ease::OutBack)
        .TurnTo(3.0f, 3.6f, {0, heading.y, 0}, Ease::OutBounce);
    stage.Shot(0.0f, 1.4f, {{7, 3, 8}, {0, 1, 0}, 50}, {{5, 2, 6}, {0, 1.4f, 0}, 45});
    stage.Shot(1.4f, 4.2f, {{2.4f, 0.6f, 3.4f}, {0, 1.9f, 0}, 42}, {{2.0f, 0.5f, 3.0f}, {0, 2.1f, 0}, 38});
    stage.Caption(0.0f, 2.2f, "cutscene.boss_deer.stand");
    stage.Caption(2.2f, 4.2f, "cutscene.boss_deer.charged");
    stage.Sound(0.8f, Cry(1));
    stage.Sound(3.6f, SoundIndex::Stomp);
    stage.Shake(3.6f, thud);
    stage.Effect(3.0f, EffectType::LightningExplosion, {0, 2.2f, 0});
}

/// The double lies beaten; the deer walks up and sniffs it. The boss itself, which is no officer, is hidden too.
void Fall(Stage& stage, SceneObject* liveBoss)
{
    stage.HideLiveCast();
    // The live boss may be gone by now, and the scene then plays with the double alone.
    if (liveBoss)
        stage.Hide(*liveBoss);
    Actor boss = stage.Cast(AddStandingFutureDeer, {0, 0.25f, 0});
    // A turn that takes no time sets the pose from the start, before the first shot can show the
    // double upright.
    boss.TurnTo(0.0f, 0.0f, {0, 0, 85}); // On its side.
    Actor deer = stage.Cast(AddStandingDeer, {0, 0, 9}, city::south);
    deer.WalkTo(0.3f, 3.0f, {0, 0, 2.4f});
    // The head goes down as the walk ends, stays low until 4.6 and comes up past level.
    deer.Joint(bone::head).TurnTo(3.0f, 3.6f, {35, 0, 0}).TurnTo(4.6f, 5.2f, {-10, 0, 0});

    stage.Shot(0.0f, 3.0f, {{6, 4, 9}, {0, 0.5f, 1}, 50}, {{4, 2.5f, 7}, {0, 0.6f, 1}, 45});
    stage.Caption(0.0f, 3.0f, "cutscene.boss_deer.beaten");
    stage.Sound(0.2f, sounds::EnemyVoices(EnemyType::Deer_Future).dead.front());
    stage.Shot(3.0f, 6.5f, {{2.2f, 1.0f, 3.4f}, {0, 0.7f, 1.2f}, 40}, {{1.6f, 1.4f, 4.4f}, {0, 0.8f, 1.2f}, 40});
    stage.Caption(3.4f, 6.5f, "cutscene.boss_deer.home");
}

} // namespace

void AddBossDeerCutscenes(Scene& scene, CityTimelineManager& cutscenes, Ref<SceneObject> futureDeer)
{
    const city::Place& middle = city::place::arenaDog;
    cutscenes.PolicePlayables[DisasterLevel::E] = AddCutscene(scene, "Meeting", middle, 6.4f, Meeting);
    cutscenes.NormalPlayables[PlayableType::BossDeerStand] =
        AddCutscene(scene, "Rising", middle, 4.2f, [futureDeer, place = middle.position](Stage& stage) {
            // Tested when the script runs and not at registration. Without a boss there is nothing
            // to direct, and the script adds nothing.
            if (futureDeer)
                Rising(stage, *futureDeer, place);
        });
    cutscenes.NormalPlayables[PlayableType::BossDeerEnd] =
        AddCutscene(scene, "Fall", middle, 6.5f, [futureDeer](Stage& stage) { Fall(stage, futureDeer.Get()); });
}

} // namespace vorrel

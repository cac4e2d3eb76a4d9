/*
 * Scripts two short scenes on the moon and registers both with the timeline manager. Each script
 * hides the live cast first, then casts its own actors and lays shots, captions and sounds along
 * seconds counted from the scene's start. Registering only stores a script: it runs when its scene
 * first plays, on a stage standing at `landing`.
 */
#include "content/cutscenes/space_cutscenes.h"

#include "content/creatures/bestiary.h"
#include "content/creatures/deer.h"
#include "content/creatures/rig/skeleton.h"
#include "content/cutscenes/stage.h"
#include "content/enemies/space_enemies.h"
#include "content/sounds/enemy_voices.h"

namespace vorrel {
namespace {

constexpr city::Place landing{{0, 0, 0}, city::north};

void AddSpaceDeer(SceneObject& body)
{
    const Deer deer = AddDeer(body);
    deer.animator->SetBool("Grounded", true);
    deer.antlers->Object().SetActive(false);
    deer.spaceAntlers->Object().SetActive(true);
}

/// The crew stand in a line at the foot of their rocket and salute.
void CrewWaiting(Stage& stage)
{
    stage.HideLiveCast();
    Actor deer = stage.Cast(AddSpaceDeer, {0, 0, -6});
    deer.LeapTo(0.0f, 1.2f, {0, 0, 0}, 2.5f);
    stage.Shot(0.0f, 2.2f, {{10, 14, -22}, {0, 1, 4}, 50}, {{6, 5, -12}, {0, 1, 4}, 45});
    stage.Caption(0.0f, 2.2f, "cutscene.space.arrival");
    // The leap above carries the same 1.2, so the two numbers have to change together for the
    // sound to stay on the landing.
    stage.Sound(1.2f, SoundIndex::Stomp, 0.4f);

    std::vector<Actor> crew;
    crew.push_back(stage.Cast(AddSuitedSheep, {-3, 0, 12}, city::south));
    crew.push_back(stage.Cast(AddSuitedBear, {0, 0, 13}, city::south));
    crew.push_back(stage.Cast(AddSuitedMonkey, {4, 0, 14}, city::south));
    crew.push_back(stage.Cast(AddSpaceWalker, {-6.5f, 0, 13}, city::south));
    stage.Shot(2.2f, 5.8f, {{0, 1.6f, 4}, {0, 2.0f, 13}, 50}, {{0, 1.4f, 6}, {0, 2.2f, 13}, 45});
    stage.Caption(2.2f, 4.0f, "cutscene.space.crew");
    stage.Caption(4.0f, 5.8f, "cutscene.space.zone");
    for (Actor& member : crew)
        member.Trigger(2.6f, "Hit");
    // front() needs a non-empty list, so each kind voiced here must have at least one damaged
    // voice.
    stage.Sound(2.6f, sounds::EnemyVoices(EnemyType::You_Bear).damaged.front());
    stage.Sound(4.2f, sounds::EnemyVoices(EnemyType::You_Sheep).damaged.front());
}

/// The deer alone on the moon, and the Earth over it.
void HomeInSight(Stage& stage)
{
    stage.HideLiveCast();
    Actor deer = stage.Cast(AddSpaceDeer, {0, 0, 0}, -20.0f);
    deer.Joint(bone::head).TurnTo(0.5f, 2.0f, {-30, 0, 0});
    stage.Shot(0.0f, 3.0f, {{2.5f, 1.0f, -3.0f}, {0, 1.6f, 0}, 45}, {{3.0f, 0.8f, -4.0f}, {-160, 120, 420}, 50});
    stage.Caption(0.0f, 3.0f, "cutscene.space.clear");
    // The previous shot ends on the point {-160, 120, 420} and both framings here keep it, so it
    // has to change in all three places.
    stage.Shot(3.0f, 6.0f, {{0.8f, 2.2f, -6.0f}, {-160, 120, 420}, 40}, {{0.8f, 2.2f, -7.0f}, {-160, 120, 420}, 28});
    stage.Caption(3.0f, 6.0f, "cutscene.space.home");
    stage.Sound(0.4f, SoundIndex::Fanfare, 0.6f);
}

} // namespace

void AddSpaceCutscenes(Scene& scene, CityTimelineManager& cutscenes)
{
    // 5.8 and 6.0 are where each script's last shot and caption end; a script that grows needs its
    // length raised here too.
    cutscenes.PolicePlayables[DisasterLevel::E] = AddCutscene(scene, "Crew Waiting", landing, 5.8f, CrewWaiting);
    cutscenes.NormalPlayables[PlayableType::SpaceEnd] = AddCutscene(scene, "Home In Sight", landing, 6.0f, HomeInSight);
}

} // namespace vorrel

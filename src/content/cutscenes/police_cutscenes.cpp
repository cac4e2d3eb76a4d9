/*
 * Scripts the five police cut-scenes, one for each disaster level from E to A, and registers them.
 * A script hides the live cast, places doubles and props on its stage, and lays out shots,
 * captions, sounds and shakes along a shared clock in seconds. Movement is worked out backwards
 * from the moment of a jump or a crash, so that actors arrive just then. The length given at
 * registration matches the end of the last shot.
 */
#include "content/cutscenes/police_cutscenes.h"

#include "content/creatures/bestiary.h"
#include "content/creatures/deer.h"
#include "content/creatures/rig/skeleton.h"
#include "content/cutscenes/stage.h"
#include "content/models/police_barrier.h"
#include "content/sounds/cutscene_sounds.h"
#include "content/sounds/effect_sounds.h"
#include "content/sounds/enemy_voices.h"
#include "content/sounds/police_sounds.h"
#include "game/world/cutscenes/sample_time_control.h"

namespace vorrel {
namespace {

constexpr ImpulseShape bump{.amplitude = 0.06f, .duration = 0.3f};
constexpr ImpulseShape crash{.amplitude = 0.22f, .duration = 0.5f};

const AudioClipPtr& Cry(EnemyType kind)
{
    // Takes the first of the kind's cries, so there must be at least one.
    return sounds::EnemyVoices(kind).damaged.front();
}

void AddStandingDeer(SceneObject& body)
{
    AddDeer(body).animator->SetBool("Grounded", true);
}

/// An officer asks the deer to keep its head down.
void Opening(Stage& stage)
{
    stage.HideLiveCast();
    Actor deer = stage.Cast(AddStandingDeer, {});
    Actor sheep = stage.Cast(AddSheep, {0, 0, 6.5f}, city::south);

    stage.Shot(0.0f, 1.9f, {{13, 9, -11}, {0, 2, 5}}, {{5.5f, 1.8f, -2}, {0, 1, 1}}, Ease::OutSine);
    stage.Caption(0.0f, 1.9f, "cutscene.opening.reported");
    // The walk goes on past the cut at 1.9, so the next shot opens on the sheep's last steps.
    sheep.WalkTo(0.2f, 2.2f, {0, 0, 2.4f});
    stage.Sound(1.3f, sounds::PoliceWhistle());

    stage.Shot(1.9f, 3.7f, {{4.6f, 1.1f, 1.3f}, {0, 1.05f, 1.3f}, 40}, {{4.2f, 1.1f, 1.3f}, {0, 1.05f, 1.3f}, 40});
    stage.Caption(1.9f, 3.9f, "cutscene.opening.order");
    stage.Sound(2.3f, Cry(EnemyType::Sheep));

    stage.Shot(3.7f, 5.3f, {{2.6f, 0.5f, 5.4f}, {0, 1.3f, 0.6f}, 50}, {{3.6f, 0.4f, 6.6f}, {0, 2.9f, 0.6f}, 62});
    // Moves of a joint are offsets from its resting place. The head rises four metres while the
    // body stays, then bends down towards the sheep, whose own head tips back to follow it.
    deer.Joint(bone::head).MoveTo(3.8f, 5.1f, {0, 4.0f, 0.9f}).TurnTo(4.6f, 5.2f, {50, 0, 0});
    sheep.Joint(bone::head).TurnTo(3.9f, 5.2f, {-45, 0, 0});
    stage.Sound(3.8f, sounds::SlideWhistle());

    stage.Shot(5.3f, 7.0f, {{1.0f, 2.5f, 0.7f}, {0, 0.8f, 2.2f}, 42}, {{1.0f, 2.5f, 0.7f}, {0, 0.8f, 2.7f}, 36});
    stage.Caption(5.3f, 7.0f, "cutscene.opening.backup");
    // Walking does not turn the sheep, so it backs away still facing the deer.
    sheep.WalkTo(5.9f, 7.0f, {0, 0, 3.2f});
}

/// The sergeant counts his sheep over a barrier, with the usual result.
void RollCall(Stage& stage)
{
    constexpr int officers = 12;
    constexpr float pace = 5.5f;
    constexpr float gap = 0.42f; ///< Seconds between two of them.
    constexpr float leap = 0.55f;
    // Half the length of a leap: 5.5 * 0.55 / 2 is about 1.51. Taking off that far before the
    // barrier and landing as far behind it keeps the speed in the air the same as on the ground.
    constexpr float takeOff = pace * leap / 2.0f;

    stage.HideLiveCast();
    stage.Prop(models::PoliceBarrier(), {});
    for (int officer = 0; officer < officers; ++officer) {
        // The first sheep jumps at 0.4 and the twelfth at 5.02, landing at 5.57. With more sheep
        // or a wider gap the last must still land before 6.0, because its final walk is divided by
        // the time that remains.
        const float jump = 0.4f + gap * float(officer);
        // Each starts as far back as it walks before its jump: about 3.7 metres for the first and
        // 29.1 for the last.
        Actor sheep = stage.Cast(AddSheep, {0, 0, -takeOff - pace * jump});
        sheep.WalkTo(0.0f, jump, {0, 0, -takeOff}).LeapTo(jump, jump + leap, {0, 0, takeOff}, 1.15f);
        sheep.WalkTo(jump + leap, 6.0f, {0, 0, takeOff + pace * (6.0f - jump - leap)});
        // The nose goes up in the last tenth of a second before take-off, tips down through the
        // leap and levels out just after landing.
        sheep.TurnTo(jump - 0.1f, jump, {-28, 0, 0}).TurnTo(jump, jump + leap, {28, 0, 0});
        sheep.TurnTo(jump + leap, jump + leap + 0.1f, {});
        stage.Sound(jump, SoundIndex::Jump, 0.35f);
    }

    Actor sergeant = stage.Cast(AddSheep, {3.0f, 0, 1.2f}, -60.0f);
    stage.Shot(0.0f, 2.6f, {{-3, 1.2f, 9}, {0.5f, 1.0f, -3}}, {{-5.5f, 1.5f, 4.5f}, {1, 1.1f, 0}});
    stage.Caption(0.0f, 3.2f, "cutscene.sheep.counting");
    stage.Sound(0.0f, sounds::PoliceWhistle());

    stage.Shot(2.6f, 4.3f, {{1.0f, 0.9f, 3.6f}, {2.8f, 0.75f, 1.3f}, 38}, {{1.2f, 0.9f, 3.3f}, {2.8f, 0.7f, 1.3f}, 36});
    Actor head = sergeant.Joint(bone::head);
    // The sergeant nods off, jerks awake within a tenth of a second, and sinks deeper the second
    // time.
    head.TurnTo(2.6f, 3.2f, {50, 0, 8}).TurnTo(3.25f, 3.35f, {-12, 0, 0}).TurnTo(3.5f, 4.1f, {65, 0, 14});

    stage.Shot(4.3f, 6.0f, {{4.6f, 1.2f, 6.2f}, {1.6f, 0.8f, 0}}, {{5.0f, 1.6f, 6.6f}, {1.6f, 0.8f, 0}});
    // The yaw repeats the -60 it was cast with, so it topples on its side without spinning. The
    // bump and the thud fall at 4.55, when it reaches its new place.
    sergeant.TurnTo(4.3f, 4.9f, {0, -60, 88}, Ease::OutBounce).MoveTo(4.3f, 4.55f, {3.0f, 0.36f, 1.2f});
    stage.Shake(4.55f, bump);
    stage.Sound(4.55f, SoundIndex::Stomp, 0.5f);
    stage.Sound(4.8f, sounds::Snore());
    stage.Caption(4.4f, 6.0f, "cutscene.sheep.total");
}

/// The cars arrive at their own road block.
void RoadBlock(Stage& stage)
{
    constexpr float pace = 13.0f;
    constexpr float impact = 3.6f;
    constexpr float end = 6.0f;

    stage.HideLiveCast();
    for (int rank = -2; rank <= 2; ++rank) {
        const float x = 2.5f * float(rank);
        // The cars drive in a wedge: the middle one is 2 metres back, the next pair 4.6 and the
        // outer pair 7.2.
        const float behind = 2.0f + 2.6f * float(std::abs(rank));
        // The start is set back by the way driven until the impact, so at 3.6 seconds the middle
        // car is 2 metres short of the block. The whole way is 13 * 6 = 78 metres at an even pace.
        stage.Cast(AddPandaCar, {x, 0, -behind - pace * impact}).WalkTo(0, end, {x, 0, pace * (end - impact) - behind});
    }
    for (int side : {-1, 1}) {
        // The cars beside the middle one are 2.6 metres further back, which takes 0.2 seconds at
        // this pace. Each barrier is thus thrown as its own car gets there.
        const float hit = impact + 0.2f;
        Actor barrier = stage.Prop(models::PoliceBarrier(), {2.4f * float(side), 0, 0});
        barrier.LeapTo(hit, hit + 1.1f, {6.0f * float(side), 0.1f, 5}, 3.5f);
        // Angles are plain numbers to the track, so 450 is a full turn and a quarter. The even
        // pace matches that of the flight.
        barrier.TurnTo(hit, hit + 1.1f, {450, 40.0f * float(side), 0}, Ease::Linear);
    }

    stage.Shot(0.0f, 2.0f, {{2.6f, 0.6f, -41}, {0, 1, -50}, 50}, {{-1.8f, 0.9f, -16.5f}, {0, 1, -24}, 50},
               Ease::Linear);
    stage.Caption(0.0f, 2.0f, "cutscene.cars.called");
    stage.Sound(0.0f, sounds::PoliceSiren());

    Actor sheep = stage.Cast(AddSheep, {0, 0, 0.3f}, city::south);
    stage.Shot(2.0f, 3.2f, {{1.3f, 1.0f, 4.2f}, {0, 1, -6}, 36}, {{1.3f, 1.0f, 4.0f}, {0, 1, -6}, 36});
    stage.Caption(2.0f, impact, "cutscene.cars.stop");
    stage.Sound(2.1f, sounds::PoliceWhistle());
    // The gesture is dropped on the cut to the wide shot, before the impact.
    sheep.Hold(2.0f, 3.2f, "isAttacking");

    stage.Shot(3.2f, end, {{-5, 3.0f, 8}, {0, 1.6f, 0}, 50}, {{-4, 2.4f, 6.5f}, {-0.8f, 0.8f, 2}, 36});
    // Two and a half somersaults. Flight and spin both end at 5.1, where the stomp sounds.
    sheep.LeapTo(impact, 5.1f, {-1, 1.0f, 2.5f}, 4.0f).TurnTo(impact, 5.1f, {900, 140, 0}, Ease::Linear);
    stage.Effect(impact, EffectType::BlowOff_Car, {0, 0.8f, 0});
    stage.Sound(impact, sounds::EffectSound(EffectType::BlowOff_Car));
    stage.Sound(impact + 0.1f, Cry(EnemyType::Sheep));
    stage.Shake(impact, crash);
    stage.Sound(5.1f, SoundIndex::Stomp, 0.5f);
    stage.Caption(4.2f, end, "cutscene.cars.brakes");
}

/// There are more rabbits at every cut.
void Reinforcements(Stage& stage)
{
    constexpr int rabbits = 12;
    constexpr float firstCut = 2.0f;
    constexpr float secondCut = 3.4f;

    stage.HideLiveCast();
    for (int index = 0; index < rabbits; ++index) {
        const int pair = index / 2;
        const float side = index % 2 ? 1.0f : -1.0f;
        // Pairs stand on either side of the middle, 0.62 further out each time, from 0.6 for the
        // first to 3.7 for the sixth. Odd pairs stand in a second row behind.
        const Vec3 mark{side * (0.6f + 0.62f * float(pair)), 0, pair % 2 ? -1.1f : 0.0f};
        // The first pair is there from the start, the second comes at 2.4, after the first cut,
        // and the others a quarter of a second apart from 3.65 to 4.4.
        const float arrival = pair == 0 ? 0.0f : pair == 1 ? firstCut + 0.4f : secondCut + 0.25f * float(pair - 1);
        Actor rabbit = stage.Cast(AddRabbit, mark);
        if (pair == 0) {
            // The two look at each other, then face the front again in no time, hidden by the cut.
            rabbit.TurnTo(1.1f, 1.4f, {0, -55.0f * side, 0}).TurnTo(firstCut, firstCut, {});
            continue;
        }
        stage.Show(rabbit.Object(), arrival);
        rabbit.ScaleTo(0.0f, 0.0f, Vec3(0.1f)).ScaleTo(arrival, arrival + 0.25f, Vec3(1.0f), Ease::OutBack);
        // Both rabbits of a pair arrive together, so one pop serves for the two.
        if (side > 0.0f)
            stage.Sound(arrival, sounds::Pop());
    }
    stage.Shot(0.0f, firstCut, {{0, 0.9f, 5}, {0, 1.05f, 0}, 36}, {{0, 0.9f, 4.3f}, {0, 1.05f, 0}, 36});
    stage.Caption(0.0f, firstCut + 0.3f, "cutscene.rabbits.sent");
    stage.Shot(firstCut, secondCut, {{-2, 1.2f, 4.6f}, {0, 1, -0.3f}, 40}, {{-1.6f, 1.2f, 4.8f}, {0, 1, -0.3f}, 40});
    stage.Shot(secondCut, 6.0f, {{0, 1.2f, 5}, {0, 1.1f, 0}}, {{0, 4.2f, 8.0f}, {0, 1.1f, -1}}, Ease::OutSine);
    stage.Caption(secondCut + 0.4f, 6.0f, "cutscene.rabbits.later");

    for (int side : {-1, 1}) {
        const float x = float(side);
        // The horses set off a second before the cut, so they are already in full run when the
        // last shot begins.
        stage.Cast(AddHorse, {2.2f * x, 0, -22}).WalkTo(secondCut - 1.0f, 5.2f, {2.2f * x, 0, -4});
        stage.Cast(AddZebra, {5.4f * x, 0, -22}).WalkTo(secondCut - 1.0f, 5.4f, {5.4f * x, 0, -1});
    }
    stage.Sound(5.0f, Cry(EnemyType::Horse));
}

/// Moves the object to a place in step with the cut-scene.
void Drift(Stage& stage, SceneObject& object, float from, float seconds, const Vec3& place)
{
    // The target is filled in and handed to the control before SetupAction, which then has its
    // place and duration to work with. The drift starts from wherever the object is.
    auto& target = object.Add<TweenTarget>();
    target.ToMovePosision = place;
    target.ToMoveDuration = seconds;
    target.EasingType = Ease::OutSine;
    auto& control = object.Add<SampleTimeControl>();
    control.tweenTarget = target;
    control.SetupAction();
    stage.Control(control, from);
}

/// The giants come up behind one small sheep, and a fish comes with them.
void HeavyDivision(Stage& stage)
{
    stage.HideLiveCast();
    Actor sheep = stage.Cast(AddSheep, {0, 0, 3});
    for (float step : {0.3f, 0.95f, 1.6f}) {
        // A hop on the spot, since the goal is the sheep's own mark. The hops grow from about 0.14
        // to 0.29 as the giants come nearer.
        sheep.LeapTo(step, step + 0.25f, sheep.Mark(), 0.1f + 0.12f * step);
        stage.Shake(step, bump);
        stage.Sound(step, SoundIndex::Stomp);
    }
    stage.Shot(0.0f, 2.0f, {{1.2f, 1.5f, 6.2f}, {0, 0.7f, 3}, 34}, {{1.0f, 1.4f, 5.8f}, {0, 0.75f, 3}, 34});
    stage.Caption(0.0f, 4.2f, "cutscene.giants.called");

    // The monkey starts its attack as its walk ends, and is done before the cut at 4.6.
    stage.Cast(AddBigMonkey, {2, 0, -10}).WalkTo(0.0f, 3.0f, {2, 0, -3}).Hold(3.0f, 4.4f, "isAttacking");
    stage.Cast(AddElephant, {-2, 0, -13}).WalkTo(0.0f, 3.6f, {-2, 0, -5});
    for (float x : {-5.6f, 5.6f})
        stage.Cast(AddBigCow, {x, 0, -13}).WalkTo(0.0f, 3.4f, {x, 0, -3});
    stage.Shot(2.0f, 4.6f, {{0.6f, 0.6f, 8}, {0, 1.6f, 0}, 50}, {{1.5f, 0.8f, 12}, {0, 3.4f, -2}, 55}, Ease::OutSine);
    stage.Sound(2.2f, Cry(EnemyType::Elephant));
    stage.Sound(3.1f, Cry(EnemyType::BigSaru));
    // Timed to the elephant's last step.
    stage.Shake(3.6f, crash);
    stage.Sound(3.6f, SoundIndex::Impulse);

    // Fish and eels hang under one object, so a single drift moves them all and a single call
    // keeps them hidden until the cut.
    SceneObject& shoal = stage.Set().AddChild("Shoal", {11, 0, 4.5f}, Yaw(city::west));
    // These are added directly and not through Cast, so their animators are set to real time here.
    AddDunkleosteus(shoal.AddChild("Dunkleosteus")).animator->usesRealTime = true;
    for (const Vec3& mark : {Vec3(1.5f, 0.8f, -5), Vec3(-1, -0.3f, -6)})
        AddEel(shoal.AddChild("Eel", mark)).animator->usesRealTime = true;
    stage.Show(shoal, 4.6f);
    // The drift lasts 2.4 seconds, from the cut to the end of the scene.
    Drift(stage, shoal, 4.6f, 2.4f, {2.5f, 0, 4.5f});
    sheep.Joint(bone::head).TurnTo(4.6f, 5.0f, {-20, 50, 0}).TurnTo(5.2f, 6.6f, {-25, -35, 0});
    stage.Shot(4.6f, 7.0f, {{1, 1.0f, 14}, {1.5f, 2.2f, 0}, 42}, {{1.5f, 1.0f, 14}, {2.5f, 2.2f, 0}, 42});
    stage.Caption(4.9f, 7.0f, "cutscene.giants.fish");
    stage.Sound(5.0f, SoundIndex::Splash, 0.6f);
}

} // namespace

void AddPoliceCutscenes(Scene& scene, CityTimelineManager& cutscenes)
{
    const city::Place avenue = city::place::policeParadeEnd;
    // This replaces the whole table. A stage with a scene of its own for one level, as
    // AddBossDeerCutscenes has for E, must enter it afterwards or lose it here.
    cutscenes.PolicePlayables = {
        {DisasterLevel::E, AddCutscene(scene, "Opening", city::place::start, 7.0f, Opening)},
        {DisasterLevel::D, AddCutscene(scene, "Roll Call", avenue, 6.0f, RollCall)},
        {DisasterLevel::C, AddCutscene(scene, "Road Block", avenue, 6.0f, RoadBlock)},
        {DisasterLevel::B, AddCutscene(scene, "Reinforcements", avenue, 6.0f, Reinforcements)},
        {DisasterLevel::A, AddCutscene(scene, "Heavy Division", avenue, 7.0f, HeavyDivision)},
    };
}

} // namespace vorrel

/*
 * Furnishes a small hospital ward and plays a sixteen-second cutscene in it, near whose end the
 * credits start to roll. BuildHospitalScene puts up the room, the credits canvas and a black
 * cover, then gives the cutscene and the cover to the Hospital component. The roll has to exist
 * before the cutscene is added, because the cutscene's callback carries a Ref to it. Cue times are
 * seconds from the start of the cutscene, and actors and shots are placed in the same coordinates
 * as the furniture.
 */
#include "content/scenes/hospital_scene.h"

#include "content/creatures/deer.h"
#include "content/creatures/rig/skeleton.h"
#include "content/cutscenes/stage.h"
#include "content/enemies/boss_dog/dog_models.h"
#include "content/models/hospital_room.h"
#include "content/models/palette.h"
#include "content/scenes/scene_managers.h"
#include "content/screens/credits_roll.h"
#include "content/screens/drawn_deer.h"
#include "content/screens/icons.h"
#include "content/screens/style.h"
#include "content/sounds/cutscene_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/scene_name.h"
#include "game/ui/scene_components/hospital.h"
#include "kits/timeline/timeline_director.h"

namespace vorrel {
namespace {

using namespace palette;

constexpr float endingLength = 16.0f;
// The furniture and the patient are offsets from this point: the monitor, for one, lands at (2.8,
// 0, 2.5). The camera shots and the visitor's seat are written out in full, so they must be
// changed by hand if the bed moves.
constexpr Vec3 bed{1.2f, 0, 1.6f};
constexpr Vec3 door{-4.6f, 0, -2.6f};   ///< Outside the doorway in the left wall.
constexpr Vec3 bedside{1.1f, 0, 0.55f}; ///< Where the visitor sits.

void LightTheWard(Scene& scene)
{
    auto& light = scene.Add("Ward Light").Add<Environment>();
    light.towardsSun = {-0.3f, 0.8f, 0.5f};
    light.sunlight = Color::Hex(0xFFE7C2);
    light.sunStrength = 0.55f;
    light.skylight = Color::Hex(0xB9E3D8);
    light.groundlight = Color::Hex(0xD8CDB8);
    light.zenith = Color::Hex(0x2A2466);
    light.horizon = Color::Hex(0x7B4F8F);
    light.night = 0.6f;
    light.cloudiness = 0.0f;
    // Fog begins far beyond the room, whose furniture stands within a few metres of the origin, so
    // none shows in the ward.
    light.fogStart = 200.0f;
    light.fogEnd = 900.0f;
}

/// The deer on its side in the bed, its head on the pillow, a bandage round its brow.
void AddPatient(SceneObject& ward)
{
    // The right-hand rotation applies first: the deer is rolled 75 degrees on to its side, and
    // then turned 90 degrees to lie along the bed.
    SceneObject& patient =
        ward.AddChild("Patient", bed + Vec3(-0.25f, models::bedHeight - 0.05f, 0), Euler(0, 90, 0) * Euler(0, 0, -75));
    patient.SetLocalScale(Vec3(0.75f));
    const Deer deer = AddDeer(patient);
    deer.animator->SetBool("Grounded", true);
    // Hung on the head joint and not on the patient, so that it follows the head through any
    // animation and shrinks with the patient's scale.
    SceneObject& bandage = deer.head->AddChild("Bandage", {0, 0.12f, 0.02f}, Euler(12, 0, 0));
    bandage.Add<MeshRenderer>().mesh = models::Bandage();
    ward.AddChild("Blanket", bed + Vec3(-0.35f, models::bedHeight + 0.22f, 0)).Add<MeshRenderer>().mesh =
        models::Blanket();
}

void FurnishTheWard(SceneObject& ward)
{
    ward.Add<MeshRenderer>().mesh = models::HospitalRoom();
    ward.AddChild("Bed", bed).Add<MeshRenderer>().mesh = models::HospitalBed();
    ward.AddChild("Monitor", bed + Vec3(1.6f, 0, 0.9f)).Add<MeshRenderer>().mesh = models::HeartMonitor();
    SceneObject& table = ward.AddChild("Bedside Table", bed + Vec3(1.5f, 0, -0.95f));
    table.Add<MeshRenderer>().mesh = models::BedsideTable();
    table.AddChild("Flowers", {0, 0.6f, 0}).Add<MeshRenderer>().mesh = models::Bouquet();
    ward.AddChild("Balloon", bed + Vec3(1.2f, 0.6f, -0.9f)).Add<MeshRenderer>().mesh = models::Balloon();
    AddPatient(ward);
}

/// The beaten dog, at its true size, in its cap, with more flowers.
void DressVisitor(SceneObject& dog)
{
    dog.AddChild("Hips", {0, 0.4f, -0.35f}).Add<MeshRenderer>().mesh = models::SmallDogHips();
    dog.AddChild("Chest", {0, 0.48f, 0.15f}).Add<MeshRenderer>().mesh = models::SmallDogChest();
    dog.AddChild("Head", {0, 0.78f, 0.5f}).Add<MeshRenderer>().mesh = models::SmallDogHead();
    dog.AddChild("Flowers", {0.1f, 0.45f, 0.62f}, Euler(-30, 0, 0)).Add<MeshRenderer>().mesh = models::Bouquet();
}

// The four shots meet exactly at 4.5, 8 and 12 seconds and the last runs to endingLength, so a
// change to one boundary must be made on both sides of the cut.
void Ending(Stage& stage, Ref<CreditScroller2> roll)
{
    stage.Shot(0.0f, 4.5f, {{-3.2f, 2.4f, -3.0f}, {1.0f, 0.9f, 1.4f}, 50},
               {{-2.2f, 2.0f, -2.0f}, {1.2f, 0.9f, 1.5f}, 44});
    stage.Caption(0.4f, 4.5f, "ending.hospital.rest");
    // Ten beeps, from 0.8 to 15.2 seconds; the next would fall at 16.8, past the end.
    for (float beep = 0.8f; beep < endingLength; beep += 1.6f)
        stage.Sound(beep, sounds::MonitorBeep(), 0.6f);

    stage.Shot(4.5f, 8.0f, {{0.1f, 1.6f, 0.2f}, {1.9f, 0.95f, 1.6f}, 40},
               {{0.5f, 1.45f, 0.5f}, {1.9f, 0.95f, 1.6f}, 34});
    Actor dog = stage.Cast(DressVisitor, door, 90.0f);
    // The turn begins at 9.0, before the first leg ends at 9.2, so the dog rounds the corner
    // without a halt. Heading 0 faces +z and 90 faces +x: from (-3.2, -2.6) to the bedside is 4.3
    // along x and 3.15 along z, about 54 degrees, hence 55.
    dog.WalkTo(8.0f, 9.2f, door + Vec3(1.4f, 0, 0)).TurnTo(9.0f, 9.6f, {0, 55, 0}).WalkTo(9.2f, 11.5f, bedside);
    dog.TurnTo(11.5f, 12.2f, {0, 10, 0});
    stage.Shot(8.0f, 12.0f, {{-3.2f, 1.9f, 2.6f}, {-1.2f, 0.6f, -1.0f}, 50},
               {{-2.6f, 1.9f, 2.8f}, {0.9f, 0.7f, 0.8f}, 50});
    stage.Caption(8.2f, 12.0f, "ending.hospital.visit");
    stage.Shot(12.0f, endingLength, {{0.0f, 1.6f, -2.4f}, {1.2f, 0.9f, 1.2f}, 42},
               {{-0.6f, 2.2f, -3.2f}, {1.0f, 1.0f, 1.4f}, 52});
    stage.Caption(12.4f, endingLength, "ending.hospital.end");
    // Fires at 15.8, just inside the cutscene. The roll is held by Ref and tested, since it may be
    // gone by the time the signal comes.
    stage.Signal(endingLength - 0.2f, [roll] {
        if (!roll)
            return;
        roll->StartCredit();
        roll->PlayBGM();
    });
}

/// A card beside the roll: the deer and a heart, and the city's wish.
SceneObject& AddGetWellCard(SceneObject& roll)
{
    SceneObject& card = ui::AddPanel(roll, "Get Well Card", ui::At(anchor::left, {-290, 0}, {270, 360}));
    ui::AddDrawnDeer(card, anchor::centre, {-10, -40}, {30, 50});
    ui::AddImage(card, "Heart", ui::At(anchor::topRight, {-20, -20}, {64, 64}), icons::Heart(), red);
    ui::AddLabel(card, "ending.get_well", ui::Row(250, 100, 12), ui::type::small);
    // Starts switched off; BuildHospitalScene hands it to the roll as hospitalImage.
    card.SetActive(false);
    return card;
}

void BuildHospitalScene(Scene& scene)
{
    AddSceneManagers(scene);
    scene.Add("Listener").Add<AudioListener>();
    LightTheWard(scene);
    // Looks from (-3, 2, -3) at a point one metre above the bed: the bed plus (0, 1, 0), less the
    // camera's place, is the bed minus (-3, 1, -3).
    scene.Add("Camera", {-3, 2, -3}, LookRotation(bed - Vec3(-3, 1, -3))).Add<Camera>();
    FurnishTheWard(scene.Add("Ward"));

    SceneObject& canvas = ui::MakeCanvas(scene.Add("Credits"), ui::Depth::Hud);
    CreditScroller2& roll = ui::AddCreditsRoll(canvas, {{"credits.to_title", SceneName::Title}}, 0.0f, palette::panel.WithAlpha(0.8f)); // The card stands left of the names.
    roll.hospitalImage = AddGetWellCard(roll.Object()); // In the roll's group, so that it shows with the names.
    roll.thankYou->alpha = 0.0f;                        // Until the roll has run.
    // The cutscene's callback runs after this function has returned, so it takes a copy of this
    // Ref.
    Ref<CreditScroller2> rolling = roll;

    auto& hospital = scene.Add("Hospital").Add<Hospital>();
    hospital.ending =
        AddCutscene(scene, "Ending", {}, endingLength, [rolling](Stage& stage) { Ending(stage, rolling); });
    SceneObject& black = ui::MakeCanvas(scene.Add("Load Black"), ui::Depth::Fade);
    ui::AddCover(black, "Black", Color::Black());
    // Built in advance but off, so that the ward is visible until the cover is switched on through
    // LoadBlack.
    black.SetActive(false);
    hospital.LoadBlack = black;
}

} // namespace

SceneDefinition HospitalScene()
{
    return {.build = BuildHospitalScene};
}

} // namespace vorrel

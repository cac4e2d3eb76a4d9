#include "content/scenes/character_edit_scene.h"

#include "content/creatures/human.h"
#include "content/models/city/plants.h"
#include "content/models/city/structure.h"
#include "content/models/palette.h"
#include "content/player/human/human_look.h"
#include "content/scenes/scene_managers.h"
#include "content/screens/controls.h"
#include "content/screens/menus/menu_buttons.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/scene_changer.h"
#include "game/core/scene_name.h"
#include "game/player/human/character_custom_controller.h"
#include "game/ui/menus/menu_cancel.h"
#include "kits/auto_rotate/auto_rotate.h"

namespace vorrel {
namespace {

using namespace ui;
using namespace Vestiro;

constexpr float turning = 25.0f; ///< Degrees a second, at the fastest.
constexpr float swing = 25.0f;   ///< Degrees to either side of facing the camera.
constexpr Vec3 cameraAt{0.05f, 1.3f, 4.4f};
constexpr Vec3 cameraLooksAt{0.05f, 0.95f, 0.0f};

Vestiro::CharacterCustomizationSetup FirstWomansLook()
{
    CharacterCustomizationSetup look = player::FirstLook();
    look.Hair = 3;
    look.TShirt = 2;
    look.Pants = 11;
    look.Shoes = 4;
    return look;
}

/// Left of the buttons, as the camera sees it.
constexpr Vec3 standPlace{0.55f, 0.0f, 0.0f};

void AddStand(Scene& scene)
{
    StructureBuilder b;
    b.Turned(palette::pink.Shaded(0.85f), {0, 0.005f, 0}, {{1.9f, 0.0f}, {1.9f, 0.01f}, {0.0f, 0.01f}}, 32); // A rug.
    b.Turned(palette::teal, {}, {{1.3f, 0.0f}, {1.3f, 0.18f}, {1.2f, 0.24f}, {0.0f, 0.24f}}, 24);
    auto& renderer = scene.Add("Stand", standPlace).Add<MeshRenderer>();
    renderer.mesh = b.Done("Stand", traits::fixture).mesh;
}

/// A bright dressing room behind the stand: a plank floor, a panelled wall with a window onto the sky, a mirror and
/// plants, so that the figure stands somewhere worth dressing up for.
void AddDressingRoom(Scene& scene)
{
    constexpr float wallZ = -2.6f;
    constexpr float width = 14.0f;
    constexpr float plank = 0.35f;
    StructureBuilder b;
    for (int i = 0; i * plank < width; ++i) {
        const float x = -width / 2.0f + (float(i) + 0.5f) * plank;
        b.Slab(i % 2 ? palette::wood : palette::wood.Shaded(1.12f), {x, -0.03f, 0.5f}, {plank - 0.01f, 0.03f, 7.0f});
    }
    b.Slab(palette::sand, {0, 0, wallZ - 0.1f}, {width, 4.0f, 0.2f});                // The wall,
    b.Slab(palette::teal.Shaded(0.9f), {0, 0, wallZ + 0.02f}, {width, 1.0f, 0.06f}); // its panelling,
    b.Slab(palette::white, {0, 1.0f, wallZ + 0.05f}, {width, 0.06f, 0.08f});         // a dado rail
    b.Slab(palette::white, {0, 0, wallZ + 0.06f}, {width, 0.12f, 0.1f});             // and a skirting.
    for (const float x : {-2.1f, 3.4f}) {                                            // Two windows onto the sky.
        b.Slab(palette::white, {x, 1.25f, wallZ + 0.02f}, {1.5f, 1.7f, 0.08f});
        b.Slab(palette::glass, {x, 1.33f, wallZ + 0.07f}, {1.34f, 1.54f, 0.02f});
        b.Slab(palette::white, {x, 1.33f, wallZ + 0.09f}, {0.05f, 1.54f, 0.02f});
        b.Slab(palette::white, {x, 2.08f, wallZ + 0.09f}, {1.34f, 0.05f, 0.02f});
    }
    // A tall mirror in a gold frame, leaning on the wall.
    b.Slab(palette::yellow.Shaded(0.85f), {1.0f, 0.1f, wallZ + 0.08f}, {0.8f, 2.0f, 0.06f});
    b.Slab(palette::steel.Shaded(1.15f), {1.0f, 0.18f, wallZ + 0.12f}, {0.64f, 1.84f, 0.02f});
    auto& renderer = scene.Add("Dressing Room").Add<MeshRenderer>();
    renderer.mesh = b.Done("Dressing Room", traits::fixture).mesh;

    constexpr float plantScale = 0.45f; // A street's planter, made a room's flower pot.
    for (const Vec3& at : {Vec3(-2.2f, 0, -2.1f), Vec3(3.6f, 0, -2.1f)}) {
        const Structure& planter = Shared<models::Planter>();
        SceneObject& pot = scene.Add(planter.name, at);
        pot.SetLocalScale(Vec3(plantScale));
        pot.Add<MeshRenderer>().mesh = planter.mesh;
    }
}

CharacterCustomization& AddCharacter(SceneObject& turntable, const char* name, bool isFemale)
{
    SceneObject& body = turntable.AddChild(name, axis::up * 0.24f);
    const Creature human = AddHuman(body);
    CharacterCustomization& look = player::AddHumanLook(human, isFemale);
    look.startingLook = isFemale ? FirstWomansLook() : player::FirstLook();
    look.wearsSavedLook = !isFemale;
    return look;
}

void AddButtons(SceneObject& canvas, CharacterCustomController& controller)
{
    // Menu buttons, so that a pad and the keys work the screen as well as the pointer; Menu goes back.
    auto& menu = canvas.Add<SelectableButtonParent>();
    menu.acitvateWhenStart = true;
    // Random first and in the accent colour: the one press that shows a stranger what the screen can do.
    const std::pair<const char*, void (CharacterCustomController::*)()> actions[] = {
        {"edit.random", &CharacterCustomController::Randomize},
        {"edit.gender", &CharacterCustomController::ChangeGender},
        {"edit.save", &CharacterCustomController::SaveToFile},
        {"edit.clear", &CharacterCustomController::Clear},
    };
    float y = 150.0f;
    for (const auto& [phrase, action] : actions) {
        const Emphasis emphasis = action == &CharacterCustomController::Randomize ? Emphasis::Accent : Emphasis::Plain;
        SelectableButton& button = AddMenuButton(canvas, phrase, At(anchor::right, {-190, y}, {300, 80}), emphasis);
        button.ChoosedEvent.Add(controller, action);
        y -= 100.0f;
    }
    SelectableButton& back = AddMenuButton(canvas, "edit.back", At(anchor::bottomLeft, {170, 70}, {260, 72}));
    back.ChoosedEvent.Add([] { SceneChanger::Load(SceneName::Title); });
    back.Object().Add<MenuCancel>().panel = menu;
    // In the corner, clear of the figure's head.
    Outlined(AddLabel(canvas, "edit.title", At(anchor::topLeft, {40, -30}, {640, 70}), type::large, anchor::left));
}

void BuildCharacterEditScene(Scene& scene)
{
    AddSceneManagers(scene);
    scene.Add("Listener").Add<AudioListener>();
    scene.Add("Light").Add<Environment>();
    // Close enough that the face reads, a little above it and looking down, with the figure left of the buttons.
    auto& camera = scene.Add("Camera", cameraAt, LookRotation(cameraLooksAt - cameraAt)).Add<Camera>();
    camera.fieldOfView = 40.0f;
    AddDressingRoom(scene);
    AddStand(scene);

    // It sways to either side of facing the camera, so that the face is always in view and the clothes show round.
    SceneObject& turntable = scene.Add("Turntable", standPlace);
    auto& sway = turntable.Add<AutoRotate>();
    sway.speed = turning;
    sway.swing = swing;
    auto& controller = scene.Add("Character Edit").Add<CharacterCustomController>();
    controller.male = AddCharacter(turntable, "Man", false);
    controller.female = AddCharacter(turntable, "Woman", true);

    AddButtons(MakeCanvas(scene.Add("Buttons"), Depth::Hud), controller);
}

} // namespace

SceneDefinition CharacterEditScene()
{
    return {.build = BuildCharacterEditScene};
}

} // namespace vorrel

#include "content/scenes/character_edit_scene.h"

#include "content/creatures/human.h"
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

constexpr float turning = 25.0f; ///< Degrees a second.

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
    b.Turned(palette::teal, {}, {{1.3f, 0.0f}, {1.3f, 0.18f}, {1.2f, 0.24f}, {0.0f, 0.24f}}, 24);
    b.Slab(palette::cream, {0, -0.02f, 0}, {30.0f, 0.02f, 30.0f});
    auto& renderer = scene.Add("Stand", standPlace).Add<MeshRenderer>();
    renderer.mesh = b.Done("Stand", traits::fixture).mesh;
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
    const std::pair<const char*, void (CharacterCustomController::*)()> actions[] = {
        {"edit.gender", &CharacterCustomController::ChangeGender},
        {"edit.random", &CharacterCustomController::Randomize},
        {"edit.save", &CharacterCustomController::SaveToFile},
        {"edit.clear", &CharacterCustomController::Clear},
    };
    float y = 150.0f;
    for (const auto& [phrase, action] : actions) {
        SelectableButton& button = AddMenuButton(canvas, phrase, At(anchor::right, {-190, y}, {300, 80}));
        button.ChoosedEvent.Add(controller, action);
        y -= 100.0f;
    }
    SelectableButton& back =
        AddMenuButton(canvas, "edit.back", At(anchor::bottomLeft, {170, 70}, {260, 72}), Emphasis::Accent);
    back.ChoosedEvent.Add([] { SceneChanger::Load(SceneName::Title); });
    back.Object().Add<MenuCancel>().panel = menu;
    AddLabel(canvas, "edit.title", At(anchor::top, {0, -60}, {900, 70}), type::large);
}

void BuildCharacterEditScene(Scene& scene)
{
    AddSceneManagers(scene);
    scene.Add("Listener").Add<AudioListener>();
    scene.Add("Light").Add<Environment>();
    auto& camera = scene.Add("Camera", {0.0f, 1.05f, 5.2f}, LookRotation({0.0f, -0.02f, -1.0f})).Add<Camera>();
    camera.fieldOfView = 40.0f;
    AddStand(scene);

    SceneObject& turntable = scene.Add("Turntable", standPlace);
    turntable.Add<AutoRotate>().speed = turning;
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

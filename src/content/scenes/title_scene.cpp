#include "content/scenes/title_scene.h"

#include "content/scenes/scene_managers.h"
#include "content/screens/controls.h"
#include "content/screens/drawn_deer.h"
#include "content/screens/drawn_town.h"
#include "content/screens/lettering.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "game/core/scene_changer.h"
#include "game/core/scene_name.h"
#include "game/ui/button_shortcut.h"

namespace vorrel {
namespace {

using namespace ui;

void BuildTitleScene(Scene& scene)
{
    AddSceneManagers(scene);
    scene.Add("Listener").Add<AudioListener>();

    SceneObject& canvas = MakeCanvas(scene.Add("Title"), Depth::Hud);
    AddDrawnTown(canvas);
    AddDrawnDeer(canvas, anchor::bottom, {-490, 44}, {60, 370});
    AddImage(canvas, "Logo", At(anchor::centre, {120, 170}, {750, 250}), Logo());

    Button& start = AddButton(canvas, "title.start", At(anchor::centre, {120, -40}, {320, 88}), Emphasis::Accent);
    start.clicked.Add([] { SceneChanger::Load(SceneName::City); });
    start.Object().Add<ButtonShortcut>().buttonNames = {"Jump"};

    Button& edit = AddButton(canvas, "title.characterEdit", At(anchor::centre, {120, -140}, {320, 72}));
    edit.clicked.Add([] { SceneChanger::Load(SceneName::CharacterEdit); });
}

} // namespace

SceneDefinition TitleScene()
{
    return {.build = BuildTitleScene};
}

} // namespace vorrel

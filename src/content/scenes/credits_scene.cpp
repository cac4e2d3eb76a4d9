#include "content/scenes/credits_scene.h"

#include "content/scenes/scene_managers.h"
#include "content/screens/credits_roll.h"
#include "content/screens/drawn_town.h"
#include "content/screens/style.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "game/core/scene_name.h"

namespace vorrel {
namespace {

constexpr float rollShift = 150.0f; ///< To the left, so that no name passes under the end buttons on the right.

void BuildCreditsScene(Scene& scene)
{
    AddSceneManagers(scene);
    scene.Add("Listener").Add<AudioListener>();
    SceneObject& canvas = ui::MakeCanvas(scene.Add("Credits"), ui::Depth::Hud);
    ui::AddDrawnTown(canvas);
    ui::AddCover(canvas, "Shade", palette::panel.WithAlpha(0.55f));
    ui::AddCreditsRoll(canvas, {{"credits.to_title", SceneName::Title}}, rollShift);
}

} // namespace

SceneDefinition CreditsScene()
{
    return {.build = BuildCreditsScene};
}

} // namespace vorrel

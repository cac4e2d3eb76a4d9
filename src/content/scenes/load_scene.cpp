/*
 * Builds the loading screen on one canvas, whose LoadSceneAcync component is given the deer's
 * animator, the bar, the start button and the warning, and receives the button's click.
 * BuildLoadCanvas makes only a cover, in the same colour as the loading backdrop, so that no
 * change of colour shows between them.
 */
#include "content/scenes/load_scene.h"

#include "content/screens/controls.h"
#include "content/screens/drawn_deer.h"
#include "game/core/load_scene_acync.h"

namespace vorrel {
namespace {

using namespace ui;

void BuildLoadScene(Scene& scene)
{
    SceneObject& canvas = MakeCanvas(scene.Add("Loading"), Depth::LoadScreen);
    AddCover(canvas, "Backdrop", palette::panel);

    auto& loader = canvas.Add<LoadSceneAcync>();
    loader.animator = AddDrawnDeer(canvas, anchor::centre, {-330, -100}, {760, 190});
    loader.loadSlider = AddProgressBar(canvas, "Bar", At(anchor::centre, {0, -116}, {880, 28}));
    AddLabel(canvas, "loading.title", At(anchor::centre, {0, -176}, {880, 50}), type::large);

    Button& start = AddButton(canvas, "title.start", At(anchor::bottom, {0, 70}, {280, 64}), Emphasis::Accent);
    start.clicked.Add(loader, &LoadSceneAcync::StartButtonPressed);
    // The button's parent is handed over, not the button itself, so switching it off hides
    // whatever hangs under that parent.
    loader.StartButton = start.Object().Parent();
    loader.Warning = AddLabel(canvas, "loading.warning", At(anchor::bottom, {0, 16}, {1100, 36}), type::small).Object();
}

} // namespace

SceneDefinition LoadScene()
{
    return {.build = BuildLoadScene};
}

void BuildLoadCanvas(SceneObject& canvas)
{
    AddCover(MakeCanvas(canvas, Depth::LoadCover), "Cover", palette::panel);
}

} // namespace vorrel

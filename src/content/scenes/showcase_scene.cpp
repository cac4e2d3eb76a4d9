/*
 * Sets a dragon on a round stand and wires a slider and five buttons to the Showcase component
 * that controls it. BuildShowcaseScene makes the stand, the circling camera and the model first,
 * and the interface last, because the slider and the buttons need a Showcase to bind to. The stand
 * and the model share standHeight, which keeps the dragon's feet on the stand when either is
 * moved.
 */
#include "content/scenes/showcase_scene.h"

#include "content/creatures/bestiary.h"
#include "content/models/city/structure.h"
#include "content/models/palette.h"
#include "content/scenes/scene_managers.h"
#include "content/screens/controls.h"
#include "content/screens/menus/menu_buttons.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/minigames/cameras/mouse_arc_ball.h"
#include "game/minigames/cameras/showcase.h"

namespace vorrel {
namespace {

using namespace ui;

constexpr float standHeight = -1.1f; ///< The camera circles the origin, so the dragon's middle is put there.
constexpr float standRadius = 2.6f;

void AddStand(Scene& scene)
{
    StructureBuilder b;
    b.Turned(palette::grass, {0, standHeight - 0.6f, 0}, {{40.0f, 0.0f}, {40.0f, 0.02f}, {0.0f, 0.02f}}, 24);
    // The profile starts 0.6 below standHeight, at -1.7, and rises 0.6, so its top comes out at
    // -1.1, where the model is placed.
    b.Turned(palette::slate, {0, standHeight - 0.6f, 0},
             {{standRadius + 0.3f, 0.0f}, {standRadius + 0.3f, 0.3f}, {standRadius, 0.6f}, {0.0f, 0.6f}}, 24);
    // Raised 0.02 above the slate, so that the two flat tops do not lie in one plane and flicker.
    b.Turned(palette::yellow, {0, standHeight, 0}, {{standRadius, 0.0f}, {standRadius, 0.02f}, {0.0f, 0.02f}}, 24);
    scene.Add("Stand").Add<MeshRenderer>().mesh = b.Done("Stand", traits::fixture).mesh;
}

/// A loop plays until another button is pressed; a move plays once and the dragon stands again.
void AddButtons(SceneObject& canvas, Showcase& showcase)
{
    canvas.Add<SelectableButtonParent>().acitvateWhenStart = true;
    struct Choice {
        const char* phrase;
        const char* name;
        bool loops;
    };
    // The second column is passed to Showcase as it stands, so it must match the names that the
    // dragon's animator knows.
    const Choice choices[] = {{"showcase.walk", "isWalking", true},
                              {"showcase.fly", "isFlying", true},
                              {"showcase.stamp", "Attack", false},
                              {"showcase.flinch", "Hit", false},
                              {"showcase.stand", "Idle", false}};
    // Buttons 66 high at steps of 82 leave gaps of 16; the five stand at 200, 118, 36, -46 and
    // -128.
    float y = 200.0f;
    for (const Choice& choice : choices) {
        SelectableButton& button = AddMenuButton(canvas, choice.phrase, At(anchor::right, {-140, y}, {220, 66}),
                                                 choice.loops ? Emphasis::Accent : Emphasis::Plain);
        // The handlers outlive this loop, so each keeps its own Ref and its own copy of the name,
        // and does nothing if the viewer is gone.
        Ref<Showcase> viewer = showcase;
        const std::string name = choice.name;
        if (choice.loops)
            button.ChoosedEvent.Add([viewer, name] {
                if (viewer)
                    viewer->PlayLoop(name);
            });
        else
            button.ChoosedEvent.Add([viewer, name] {
                if (viewer)
                    viewer->PlayAnimation(name);
            });
        y -= 82.0f;
    }
}

void AddInterface(Scene& scene, Showcase& showcase)
{
    SceneObject& canvas = MakeCanvas(scene.Add("Viewer"), Depth::Hud);
    Outlined(AddLabel(canvas, "showcase.title", At(anchor::topLeft, {40, -30}, {640, 70}), type::large, anchor::left));
    Outlined(AddLabel(canvas, "showcase.hint", At(anchor::bottomLeft, {40, 110}, {700, 40}), type::body, anchor::left));
    Outlined(AddLabel(canvas, "showcase.turn", At(anchor::bottom, {-370, 48}, {200, 40}), type::body, anchor::right));
    showcase.rotator = AddSlider(canvas, "Turn", At(anchor::bottom, {0, 48}, {420, 24}));
    AddButtons(canvas, showcase);
}

void BuildShowcaseScene(Scene& scene)
{
    AddSceneManagers(scene);
    scene.Add("Listener").Add<AudioListener>();
    scene.Add("Light").Add<Environment>();
    AddStand(scene);

    auto& eye = scene.Add("Camera").Add<ArcBall>();
    eye.radius = 7.0f;
    // Equal to radius, so the camera starts at rest with no distance to make up.
    eye.targetRadius = 7.0f;
    eye.minRadius = 3.5f;
    eye.maxRadius = 14.0f;
    eye.Object().Add<Camera>().fieldOfView = 45.0f;

    SceneObject& model = scene.Add("Model", {0, standHeight, 0});
    const Creature dragon = AddShowDragon(model.AddChild("Dragon"));
    // Sits on the parent of the dragon, so that a turn of the model carries the dragon round
    // whatever animation it is playing.
    auto& showcase = model.Add<Showcase>();
    showcase.animator = *dragon.animator;
    AddInterface(scene, showcase);
}

} // namespace

SceneDefinition ShowcaseScene()
{
    return {.build = BuildShowcaseScene};
}

} // namespace vorrel

/*
 * Builds the board game's scene: a meadow with a camera and two watching cows, the board with its
 * rules and cursor, and the manager with its screens. BoardGameScene only hands out the build
 * function; BuildBoardGameScene does the work when it is called. AddBoard comes before the
 * manager, because the manager keeps a reference to the Othello component, and the screens come
 * last because they are wired to the manager. Two scales meet here: the rules count squares 3
 * apart, while marks and figures are laid out in metres.
 */
#include "content/minigames/board_game_scene.h"

#include "content/creatures/bestiary.h"
#include "content/minigames/board_game_screens.h"
#include "content/minigames/minigame_scenes.h"
#include "content/models/board_game_models.h"
#include "content/models/palette.h"
#include "content/scenes/scene_managers.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/scene/scene.h"
#include "game/audio/bgm.h"
#include "game/audio/bgm_manager.h"
#include "game/minigames/board/othello.h"
#include "game/minigames/board/othello_manager.h"
#include "game/minigames/board/othello_select.h"
#include "game/player/combat/effect_manager.h"
#include "game/ui/menus/menu_manager.h"
#include "kits/modelling/model_builder.h"
#include "kits/tween/tweens.h"

namespace vorrel {
namespace {

constexpr int squares = 6;
constexpr float boardTop = 0.9f;
constexpr float boardUnits = 3.0f; ///< The rules space squares 3 apart; the board's scale makes that 1 m.
constexpr float overBoard = 0.03f; ///< The squares' marks and figures stand just over its painted top.
// The centre of a corner square on a board centred on the origin. With 6 squares, 0.5 * 6 - 0.5 =
// 2.5, so it lies at x = z = 2.5, and at a height of 0.9 + 0.03 = 0.93.
const Vec3 firstSquare{0.5f * squares - 0.5f, boardTop + overBoard, 0.5f * squares - 0.5f};

/// A figure that pops up where it is placed.
void BuildFigure(SceneObject& root, bool isBlack)
{
    // Static, so both meshes are made at the first figure and shared by the later ones.
    static const MeshPtr black = models::CowFigure(true), white = models::CowFigure(false);
    SceneObject& figure = root.AddChild("Figure");
    figure.Add<MeshRenderer>().mesh = isBlack ? black : white;
    figure.SetLocalScale(Vec3(0.2f));
    // Grows the child from 0.2 to 1.25 in a quarter of a second, overshooting a little on the way.
    // Scaling the child leaves the root's own scale free for whoever places the figure.
    tween::Scale(figure, Vec3(1.25f), 0.25f).SetEase(Ease::OutBack);
}

// Both rings lie in the same place. The blue one sits on the root and the red one on a child, and
// a square starts with only the blue one enabled.
void BuildSquare(SceneObject& root)
{
    static const MeshPtr blueRing = models::SquareMark(palette::blue), redRing = models::SquareMark(palette::red);
    auto& cell = root.Add<OthelloCell>();
    auto& blackMark = root.Add<MeshRenderer>();
    blackMark.mesh = blueRing;
    blackMark.castsShadow = false;
    auto& whiteMark = root.AddChild("White Mark").Add<MeshRenderer>();
    whiteMark.mesh = redRing;
    whiteMark.castsShadow = false;
    // Switches off the renderer, not its object, so the mark is shown again by enabling the
    // component held in cell.whiteMark.
    whiteMark.SetEnabled(false);
    cell.blackMark = blackMark;
    cell.whiteMark = whiteMark;
    auto& pad = root.Add<BoxCollider>();
    // As wide as the square itself, so the pads of neighbouring squares 1 m apart meet without a
    // gap.
    pad.size = {1.0f, 0.1f, 1.0f};
}

// Made at the first call and kept for the whole run, so the returned reference stays valid.
const Template& SquareTemplate()
{
    static const Template made("Board Square", BuildSquare);
    return made;
}

void AddSetting(Scene& scene)
{
    scene.Add("Listener").Add<AudioListener>();
    auto& light = scene.Add("Light").Add<Environment>();
    light.towardsSun = {-0.5f, 0.8f, 0.35f};
    // Behind the players, looking over the board towards +X: right on the screen is -Z, down is -X.
    auto& camera =
        scene.Add("Camera", {-6.2f, 8.2f, 0.0f}, LookRotation(Vec3(0.55f, boardTop, 0) - Vec3(-6.2f, 8.2f, 0)))
            .Add<Camera>();
    camera.fieldOfView = 50.0f;

    ModelBuilder meadow;
    meadow.Use(palette::grass).Lathe({{40.0f, -0.05f}, {40.0f, 0}, {0, 0}}, 24);
    for (float z : {-7.0f, -3.5f, 3.5f, 7.0f})
        meadow.Use(palette::wood).Box({14.0f, 0.5f, z}, {0.2f, 1.0f, 0.2f});
    // The rails are 14.5 long, so they reach 7.25 to each side and pass the outer posts at 7 by a
    // quarter of a metre.
    meadow.Use(palette::white).Box({14.0f, 0.8f, 0}, {0.1f, 0.12f, 14.5f}).Box({14.0f, 0.4f, 0}, {0.1f, 0.12f, 14.5f});
    for (const Vec3& bale : {Vec3(9.0f, 0.45f, 6.5f), Vec3(9.5f, 0.45f, -6.0f), Vec3(8.3f, 1.3f, 6.2f)})
        meadow.Use(palette::sand).Rod(bale - Vec3(0, 0, 0.7f), bale + Vec3(0, 0, 0.7f), 0.45f, 0.45f, 8);
    scene.Add("Meadow").Add<MeshRenderer>().mesh = meadow.Finish();
    scene.Add("Board").Add<MeshRenderer>().mesh = models::GameBoard(squares, boardTop);

    // Two cows look on from behind the board.
    for (const auto& [at, heading] : {std::pair{Vec3(7.5f, 0, 3.0f), -110.0f}, {Vec3(7.8f, 0, -3.2f), -70.0f}}) {
        SceneObject& watcher = scene.Add("Watching Cow", at, Yaw(heading));
        watcher.SetLocalScale(Vec3(0.55f));
        AddRidingCow(watcher);
    }
}

// Only the Othello object is scaled by 1/3, which turns a step of 3 in its local space into 1 m.
// The Cells folder is a separate, unscaled object, so squares under it are placed in metres.
Othello& AddBoard(Scene& scene)
{
    SceneObject& root = scene.Add("Othello");
    root.SetLocalScale(Vec3(1.0f / boardUnits));
    auto& othello = root.Add<Othello>();
    othello.MATRIX_NUM = squares;
    othello.CellFolder = scene.Add("Cells");
    // The cell template is a live square already standing on the first position, whereas the two
    // figure templates below are recipes that build nothing yet.
    othello.cellTemplate = Instantiate(SquareTemplate(), {.position = firstSquare, .parent = othello.CellFolder.Get()});
    othello.blackTemplate = Template("Black Cow Figure", [](SceneObject& figure) { BuildFigure(figure, true); });
    othello.whiteTemplate = Template("White Cow Figure", [](SceneObject& figure) { BuildFigure(figure, false); });

    // The cursor is a child of the scaled root, so its position is given in rule units: 2.5 * 3 =
    // 7.5, which the root's 1/3 brings back to 2.5 m. The extra 0.05 shrinks likewise, to about
    // 0.017 m.
    SceneObject& cursor = root.AddChild("Cursor", firstSquare * boardUnits + Vec3(0, 0.05f, 0));
    // Cancels the root's 1/3, so the frame's mesh appears at its modelled size.
    cursor.SetLocalScale(Vec3(boardUnits));
    cursor.AddChild("Frame").Add<MeshRenderer>().mesh = models::BoardCursor();
    auto& select = cursor.Add<OthelloSelect>();
    select.othello = othello;
    // Has to equal MATRIX_NUM above, or the cursor's range and the board's would differ.
    select.maxCell = squares;
    othello.OthelloSelectScript = select;
    return othello;
}

void BuildBoardGameScene(Scene& scene)
{
    AddSceneManagers(scene);
    scene.Add("EffectManager").Add<EffectManager>();
    AddSetting(scene);
    Othello& othello = AddBoard(scene);

    auto& manager = scene.Add("OthelloManager").Add<OthelloManager>();
    manager.othello = othello;
    manager.BGM = BGMManager::BGM().BGM_Othello;
    AddBoardGameScreens(scene, manager, minigames::boardGameScene);
}

} // namespace

SceneDefinition BoardGameScene()
{
    return {.build = BuildBoardGameScene};
}

} // namespace vorrel

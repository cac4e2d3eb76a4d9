/*
 * Builds the cube puzzle's scene: ground and orbiting camera, the cube with its eight pieces and
 * three rotators, cheering cows and confetti. AddCube creates the CubeManager and fills its lists,
 * and AnimalPuzzleManager then gets a reference to it. The screens are added last, as they are
 * wired to both managers. Order within the manager's lists matters, because pieces and rotators
 * are found by index.
 */
#include "content/minigames/cube_puzzle_scene.h"

#include "content/creatures/bestiary.h"
#include "content/minigames/cube_puzzle_screens.h"
#include "content/models/animal_cube_models.h"
#include "content/models/palette.h"
#include "content/scenes/scene_managers.h"
#include "content/sounds/puzzle_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/scene/scene.h"
#include "game/audio/bgm.h"
#include "game/audio/bgm_manager.h"
#include "game/minigames/cameras/pad_arc_ball.h"
#include "game/minigames/cube/animal_puzzle_manager.h"
#include "game/minigames/cube/cow_cheer.h"
#include "game/minigames/cube/cube_manager.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {
namespace {

constexpr float floorY = -1.6f;
constexpr float shellAlpha = 0.22f;

/// Each rotator turns the + half along one axis. Its own z is the axis of the turn, pointing so that the flags of a
/// quarter turn say where each piece goes.
const std::array<Quat, 3> rotatorAxes{LookRotation(axis::right), LookRotation(-axis::up, axis::forward), Quat()};

void AddSetting(Scene& scene)
{
    scene.Add("Listener").Add<AudioListener>();
    auto& light = scene.Add("Light").Add<Environment>();
    light.towardsSun = {0.4f, 0.8f, 0.45f};
    SceneObject& eye = scene.Add("Camera");
    eye.Add<Camera>().fieldOfView = 45.0f;
    // The camera gets no position of its own here; the ArcBall component on the same object holds
    // the distance, 5.5, in targetRadius.
    eye.Add<Secora::ArcBall>().targetRadius = 5.5f;

    ModelBuilder ground;
    ground.Use(palette::grass).Lathe({{30.0f, floorY - 0.05f}, {30.0f, floorY}, {0, floorY}}, 24);
    ground.Use(palette::cream).Lathe({{1.5f, floorY}, {1.5f, -1.2f}, {1.2f, -1.08f}, {0, -1.08f}}, 16);
    // The foot is 0.08 wider than the pedestal's 1.5 and 0.12 high, so it shows as a rim round the
    // base.
    ground.Use(palette::indigo).Lathe({{1.58f, floorY}, {1.58f, floorY + 0.12f}, {0, floorY + 0.12f}}, 16);
    scene.Add("Ground").Add<MeshRenderer>().mesh = ground.Finish();
}

// Cuts out of the whole animal the eighth on the corner's side of each axis. Each call makes its
// own mesh, two for each piece.
SceneObject& AddSkin(SceneObject& piece, const char* name, const Mesh& whole, const Vec3& corner)
{
    SceneObject& skin = piece.AddChild(name);
    skin.Add<MeshRenderer>().mesh = models::OctantOf(whole, corner.x > 0, corner.y > 0, corner.z > 0);
    return skin;
}

// The pieces are added without a position, so all eight have their origin at the cube's centre.
// Turning a piece about its own origin therefore swings it round the cube.
void AddPieces(SceneObject& cube, CubeManager& manager)
{
    static const MeshPtr deer = models::CubeDeer(), dog = models::CubeDog();
    static const std::array<MeshPtr, 2> antlers{models::CubeAntler(-1), models::CubeAntler(1)};
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the sides: bit 0 for x, bit 1 for y, bit 2 for z. For i =
        // 5, binary 101, the corner is (0.5, -0.5, 0.5), and the piece is named Piece 6.
        const Vec3 corner(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
        SceneObject& piece = cube.AddChild("Piece " + std::to_string(i + 1));
        auto& cell = piece.Add<CubeCell>();
        // True stands for the + side of an axis, so i = 5 gives true, false, true.
        cell.XYZ = {corner.x > 0, corner.y > 0, corner.z > 0};
        auto& shell = piece.AddChild("Shell").Add<MeshRenderer>();
        shell.mesh = models::PieceShell(corner);
        shell.tint = Color(1, 1, 1, shellAlpha);
        shell.castsShadow = false;
        auto& skins = piece.Add<RotaionToShader>();
        skins.skinDeer = AddSkin(piece, "Deer Skin", *deer, corner).Get<MeshRenderer>();
        skins.skinDog = AddSkin(piece, "Dog Skin", *dog, corner).Get<MeshRenderer>();
        // Holds for i = 6 and i = 7 only. Their x is negative and positive in turn, so they take
        // antlers[0] and antlers[1], and the manager's list has the two in that order.
        if (corner.y > 0 && corner.z > 0) {
            SceneObject& antler = piece.AddChild("Antler");
            antler.Add<MeshRenderer>().mesh = antlers[corner.x > 0];
            manager.Antlers.push_back(antler);
        }
        // Cells and RotaionToShaders grow together, so the same index means the same piece in
        // both. Adding to one without the other would break that match.
        manager.Cells.push_back(cell);
        manager.RotaionToShaders.push_back(skins);
    }
}

void AddCheeringCows(Scene& scene, CubeManager& manager)
{
    // Round the far side of the cube from where the camera starts, so that none stands in its way.
    for (const Vec2& at : {Vec2(-4.5f, 2.8f), Vec2(-4.8f, -2.4f), Vec2(-1.2f, 5.2f), Vec2(-0.8f, -5.3f)}) {
        // The negated position points from the cow to the cube's axis; the height is left at 0, so
        // that the cow looks level and does not tilt.
        const Quat facing = LookRotation(-Vec3(at.x, 0, at.y));
        SceneObject& cow = scene.Add("Cheering Cow", Vec3(at.x, floorY, at.y), facing);
        cow.SetLocalScale(Vec3(0.38f));
        const Creature body = AddRidingCow(cow);
        // The animator and the skin are dereferenced here and below, so this needs a creature that
        // has both. Skins and animators again share their index.
        cow.Add<CowCheer>().animator = *body.animator;
        manager.CowSkins.push_back(*body.skin);
        manager.CowAnimators.push_back(*body.animator);
    }
}

SceneObject& AddConfetti(Scene& scene)
{
    SceneObject& confetti = scene.Add("Solved Confetti", {0, 2.6f, 0});
    auto& particles = confetti.Add<ParticleSystem>();
    // Loops for as long as the object is active. At 90 a second, each living 2 to 2.8 seconds,
    // some 180 to 250 stars are in the air at once.
    particles.loops = true;
    particles.settings = {
        .rate = 90.0f,
        .area = {5.0f, 0.2f, 5.0f},
        .lifetime = {2.0f, 2.8f},
        .speed = {0.2f, 0.6f},
        .gravity = 0.08f,
        .spin = {90.0f, 300.0f},
        .size = {0.12f, 0.22f},
        .colors = {palette::yellow, palette::pink, palette::teal, palette::orange, palette::white},
        .sprite = Sprite::Star,
    };
    // Starts switched off; the manager gets the object as CompletedParticle and can switch it on.
    confetti.SetActive(false);
    return confetti;
}

// Creates the manager first, because the pieces and the cows are entered in its lists as they are
// made.
CubeManager& AddCube(Scene& scene)
{
    SceneObject& cube = scene.Add("Cube");
    auto& manager = cube.Add<CubeManager>();
    for (int k = 0; k < 3; ++k) {
        // The parent holds the direction of the axis, so the rotator below it starts without any
        // rotation of its own and turns about its local z alone. Index 0 turns about x, 1 about
        // downward y, 2 about z.
        SceneObject& axisOfTurn = cube.AddChild("Axis " + std::to_string(k + 1), {}, rotatorAxes[std::size_t(k)]);
        manager.Rotators.push_back(axisOfTurn.AddChild("Rotator " + std::to_string(k + 1)));
    }
    AddPieces(cube, manager);

    SceneObject& sound = cube.AddChild("Turn Sound");
    sound.Add<AudioSource>().clip = sounds::CubeTurn();
    // Sits on the same object as the AudioSource that holds the clip, which is added first.
    manager.se = sound.Add<RandomPitchPlayer>();
    manager.BGM_Normal = BGMManager::BGM().BGM_Puzzle;
    manager.BGM_Completed = BGMManager::BGM().BGM_PuzzleSolved;
    manager.CompletedParticle = AddConfetti(scene);
    manager.completedGlow = Color(0.5f, 0.45f, 0.25f); // Warm, and soft enough that the cows keep their faces.
    AddCheeringCows(scene, manager);
    return manager;
}

void BuildCubePuzzleScene(Scene& scene)
{
    AddSceneManagers(scene);
    AddSetting(scene);
    CubeManager& cube = AddCube(scene);
    auto& manager = scene.Add("AnimalPuzzleManager").Add<AnimalPuzzleManager>();
    manager.cubeManager = cube;
    AddCubePuzzleScreens(scene, manager, cube);
}

} // namespace

SceneDefinition CubePuzzleScene()
{
    return {.build = BuildCubePuzzleScene};
}

} // namespace vorrel

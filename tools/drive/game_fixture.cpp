/*
 * Runs the game in an offscreen window and drives it frame by frame. The constructor fills the
 * save store, registers content, loads the scene and runs one frame. From then on Press, SetKey,
 * Point and the sticks set input without running a frame, while Tap, TapKey, Click, RunFor and
 * RunUntil also go through Step. Requests that cannot be met throw std::invalid_argument, which
 * RunCommand turns into an error answer.
 */
#include "drive/game_fixture.h"

#include "content/game_content.h"
#include "engine/input/input_state.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/physics_stats.h"
#include "engine/platform/resolution_governor.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/png_file.h"
#include "engine/storage/user_data.h"
#include "game/core/input_utility.h"
#include "game/core/save_key_utility.h"
#include "game/player/camera/vfree_look_camera.h"
#include "game/player/neck/head_controller.h"
#include "game/player/vorrel_manager.h"
#include "game/world/enemy_manager.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <chrono>

namespace vorrel {
namespace {

constexpr std::pair<std::string_view, PadButton> otherButtons[] = {
    {"Up", PadButton::DPadUp},       {"Down", PadButton::DPadDown}, {"Left", PadButton::DPadLeft},
    {"Right", PadButton::DPadRight}, {"Fire3", PadButton::Right},
};

PadButton PadButtonNamed(std::string_view name)
{
    if (const std::optional<PadButton> control = InputUtility::InputControlByName(name))
        return *control;
    for (const auto& [other, button] : otherButtons) {
        if (other == name)
            return button;
    }
    throw std::invalid_argument(fmt::format("there is no button named \"{}\"", name));
}

/// What a key types on a US keyboard, as far as the game's fields need it.
std::string TextOf(Key key)
{
    // Must keep the order of the Key enumerators from A to Digit0, with 0 after 9: the key two
    // past Key::A types "c".
    constexpr std::string_view typed = "abcdefghijklmnopqrstuvwxyz1234567890";
    if (key >= Key::A && key <= Key::Digit0)
        return {typed[int(key) - int(Key::A)]};
    return key == Key::Minus ? "-" : "";
}

VorrelManager& Player()
{
    if (!VorrelManager::Instance())
        throw std::invalid_argument("this scene has no player");
    return *VorrelManager::Instance();
}

double SecondsTakenBy(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

// Members are built in the order of their declaration, so options and scratch must be declared
// before application, whose settings read them. They read options because chosen has already been
// moved from.
GameFixture::GameFixture(FixtureOptions chosen)
    : options(std::move(chosen)), application({
                                      .window = {.size = options.size, .offscreen = true},
                                      .audio = options.audio,
                                      .dataFolder = options.dataFolder.empty() ? scratch.Path() : options.dataFolder,
                                      .isPhone = options.isPhone,
                                      .seed = options.seed,
                                      .quality = options.quality,
                                  })
{
    if (!options.isNewcomer) {
        SaveStore().Save(SaveKeyUtility::FirstPlay, false);
        SaveStore().Save(SaveKeyUtility::TutorialDone, true);
    }
    // Written after the two defaults above, so that an entry here has the last word, and before
    // the scene loads. Each text must be JSON by itself, so a string needs its own quotes.
    for (const auto& [key, text] : options.saved) {
        const auto value = nlohmann::json::parse(text, nullptr, false);
        if (value.is_discarded())
            throw std::invalid_argument(fmt::format("the value for \"{}\" is not JSON", key));
        SaveStore().SaveJson(key, value);
    }
    RegisterGameContent(Resources());
    if (options.buildScene)
        Resources().AddScene(options.scene, {.build = options.buildScene});
    if (!Resources().FindScene(options.scene))
        throw std::invalid_argument(fmt::format("there is no scene named \"{}\"", options.scene));
    Scenes().Load(options.scene);
    Step();
    // Drops the figures of the first frame, so the timings begin with the caller's own frames.
    timings = {};
}

void GameFixture::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        const double solverBefore = MeasurePhysics().solverSeconds;
        double drawing = 0.0;
        double between = 0.0;
        // As in play, the last frame's pixels are waited for only when this one is drawn.
        const auto draw = [&] {
            if (!options.drawsEveryFrame)
                return;
            const auto onceShown = [&] {
                if (betweenDrawnFrames)
                    between = SecondsTakenBy(betweenDrawnFrames);
            };
            drawing = SecondsTakenBy([&] { lastDrawn = application.Draw(onceShown).LastStats(); }) - between;
        };
        const double whole = SecondsTakenBy([&] { World::Current().RunFrame(options.frameLength, draw); }) - between;
        // Drawing happens inside RunFrame and is taken out of the whole: 20 ms with 5 ms of
        // drawing leaves 15 for simulation.
        timings.simulation.Add(whole - drawing);
        timings.solver.Add(MeasurePhysics().solverSeconds - solverBefore);
        // Undrawn frames add nothing here, as zeros would pull the means and medians down.
        if (options.drawsEveryFrame) {
            timings.drawing.Add(drawing);
            timings.frame.Add(whole);
            if (options.fitsResolution)
                FitResolution(whole);
        }
    }
}

void GameFixture::RunFor(float seconds)
{
    // Rounds to the nearest frame, as a cast alone would lose one when the quotient falls just
    // under a whole number. At 0.02 s a frame, 0.5 s gives 25 frames and 0.005 s none.
    Step(int(std::lround(seconds / options.frameLength)));
}

bool GameFixture::RunUntil(const std::function<bool()>& condition, float limit)
{
    // Tests before each frame and once after the last, so a condition that already holds costs no
    // frame and a limit of 0 still gets one test.
    for (long frames = std::lround(limit / options.frameLength); frames > 0; --frames) {
        if (condition())
            return true;
        Step();
    }
    return condition();
}

void GameFixture::Press(std::string_view button)
{
    Input().VirtualPad().SetButton(PadButtonNamed(button), true);
}

void GameFixture::Release(std::string_view button)
{
    Input().VirtualPad().SetButton(PadButtonNamed(button), false);
}

void GameFixture::SetLeftStick(const Vec2& value)
{
    Input().VirtualPad().SetLeftStick(value);
}

void GameFixture::SetRightStick(const Vec2& value)
{
    Input().VirtualPad().SetRightStick(value);
}

void GameFixture::SetKey(Key key, bool isDown)
{
    Input().FeedKey(key, isDown);
    if (isDown)
        Input().FeedText(TextOf(key));
}

void GameFixture::Point(const Vec2& position, PointerAction action)
{
    // A move keeps the last pressed state, so moves between Down and Up make a drag.
    if (action != PointerAction::Move)
        isPointerDown = action == PointerAction::Down;
    if (options.isPhone) {
        Input().FeedFinger(0, position, isPointerDown);
    } else {
        // The first event has no earlier position and gives a movement of zero; going from (100,
        // 50) to (130, 40) gives (30, -10).
        Input().FeedMouseMove(position, position - lastPointer.value_or(position));
        Input().FeedMouseButton(MouseButton::Left, isPointerDown);
    }
    lastPointer = position;
}

void GameFixture::Tap(std::string_view button)
{
    Press(button);
    // The press needs a frame of its own; released at once, the button would be up again before a
    // frame ran.
    Step();
    Release(button);
    Step();
}

void GameFixture::TapKey(Key key)
{
    for (bool isDown : {true, false}) {
        SetKey(key, isDown);
        Step();
    }
}

void GameFixture::Click(const Vec2& position)
{
    for (PointerAction action : {PointerAction::Down, PointerAction::Up}) {
        Point(position, action);
        Step();
    }
}

void GameFixture::Teleport(const Vec3& position)
{
    Player().Teleport(position);
}

void GameFixture::Aim(const Vec3& point)
{
    SceneObject& body = Player().HeadControllerScript->Object();
    // The body turns in the Normal state only, while the camera is aimed in every state.
    if (VorrelManager::StateEquals(VSTATE::Normal))
        body.SetRotation(Yaw(Heading(point - body.Position())));
    Player().Object().GetInChildren<VFreeLookCamera>()->AimAt(point);
}

void GameFixture::SpawnEnemies(EnemyType kind, int count, const Vec3& nearest)
{
    constexpr float spacing = 1.4f;
    constexpr float goldenAngle = 137.5f;
    EnemyManager* manager = EnemyManager::Instance();
    if (!manager || !EnemyManager::EnemyPrefabFromType(kind))
        throw std::invalid_argument("no such enemy can be spawned in this scene");

    const Vec3 away = Normalized(Horizontal(nearest - VorrelManager::VPosition()));
    // The enemies form a spiral whose last member lies spacing * sqrt(count - 1) from middle, 2.8
    // for five of them. Moving middle that far beyond nearest keeps the spiral from coming closer
    // to the player than nearest. The max keeps the root valid for a count of 0.
    const Vec3 middle = nearest + away * spacing * std::sqrt(float(std::max(count - 1, 0)));
    SceneObject& point = NewObject("Spawn Point");
    for (int i = 0; i < count; ++i) {
        // The square root keeps the density even as the spiral grows: enemy 0 stands on middle,
        // enemy 4 is 2.8 away.
        const Vec3 spot = middle + Yaw(goldenAngle * i) * axis::forward * spacing * std::sqrt(float(i));
        // Takes the nearest point of the navigation mesh within 20, or the spot itself if there is
        // none, and faces the player's side.
        point.SetPose(NavMeshSurface::NearestPoint(spot, 20.0f).value_or(spot), LookRotation(-away));
        manager->EnemySpawn(point, kind, 1);
    }
    point.DestroyLater();
}

void GameFixture::LookFrom(const Vec3& position, const Vec3& target)
{
    if (!freeCamera) {
        freeCamera = NewObject("Free Camera");
        // The highest value an int can hold, so no other camera's priority can exceed it.
        freeCamera->Add<Camera>().priority = std::numeric_limits<int>::max();
    }
    // Needed after LookThroughGameCamera, which switches this camera off but keeps it for reuse.
    freeCamera->SetActive(true);
    freeCamera->SetPose(position, LookRotation(target - position));
}

void GameFixture::LookThroughGameCamera()
{
    if (freeCamera)
        freeCamera->SetActive(false);
}

Texture GameFixture::Picture()
{
    // Draws afresh without running a frame, so a picture can be had even when Step does not draw,
    // and timings gains no entry.
    return application.Draw().ReadFrame();
}

void GameFixture::Screenshot(const std::filesystem::path& file)
{
    if (!WritePng(file, Picture()))
        throw std::invalid_argument(fmt::format("cannot write {}", file.string()));
}

std::uint64_t GameFixture::Hash() const
{
    constexpr std::uint64_t multiplier = 0x100000001B3;
    std::uint64_t hash = 0;
    ForEachActiveObject([&](SceneObject& object) {
        const Vec3& p = object.LocalPosition();
        const Quat& r = object.LocalRotation();
        const Vec3& s = object.LocalScale();
        // The rotation makes the order count, so the same objects visited in another order
        // generally give another hash. Numbers go in as raw bits, so even 0 and -0 differ. Nothing
        // but local pose and scale is covered, so equal hashes say nothing about other state.
        for (float number : {p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z})
            hash = (std::rotl(hash, 7) ^ std::bit_cast<std::uint32_t>(number)) * multiplier;
    });
    return hash;
}

} // namespace vorrel

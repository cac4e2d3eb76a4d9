#pragma once

#include "drive/frame_timings.h"
#include "drive/temporary_folder.h"
#include "engine/input/controls.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_object.h"
#include "game/core/scene_name.h"
#include "game/world/enemies/enemy_type.h"

namespace vorrel {

struct FixtureOptions {
    std::string scene = SceneName::City;
    std::vector<std::pair<std::string, std::string>> saved; ///< Keys and their JSON, written before the game starts.
    std::filesystem::path dataFolder;                       ///< A fresh temporary one when empty.
    std::function<void(Scene&)> buildScene;                 ///< Builds `scene` in place of the game's own of that name.
    std::uint64_t seed = 1;
    glm::ivec2 size{1280, 720};
    bool isNewcomer = false; ///< Otherwise the save says that the first play's introduction and tutorial are done.
    bool isPhone = false;
    bool drawsEveryFrame = false;
    bool fitsResolution = false; ///< Drawn frames then steer the resolution, as in play, when the settings allow it.
    DrawQuality quality = DrawQuality::Automatic;
    AudioDevice audio = AudioDevice::None;
    double frameLength = 1.0 / 60.0;
};

/// The real game on a stepped clock with no display, played through its real input.
/// It starts as the game does, opens a scene and runs its first frame. A wrong argument throws std::invalid_argument.
class GameFixture {
public:
    enum class PointerAction { Down, Move, Up };

    explicit GameFixture(FixtureOptions chosen = {});

    void Step(int frames = 1);

    /// Real seconds.
    void RunFor(float seconds);

    /// Runs until the condition holds, or for `limit` seconds; says whether it held.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limit = 10.0f);

    // Input shows from the next frame. A button is one of the game's, "Fire3", or "Up", "Down", "Left" or "Right".
    void Press(std::string_view button);
    void Release(std::string_view button);
    void SetLeftStick(const Vec2& value);
    void SetRightStick(const Vec2& value);
    void SetKey(Key key, bool isDown);

    /// The mouse with its left button, or a finger on the phone; in pixels from the top left.
    void Point(const Vec2& position, PointerAction action);

    // These run the frames that they need.
    void Tap(std::string_view button);
    void TapKey(Key key);
    void Click(const Vec2& position);

    /// Puts the player's feet there, at rest.
    void Teleport(const Vec3& position);

    /// Turns the player and its camera to a point. The neck's aim follows in the next frame.
    void Aim(const Vec3& point);

    /// Spread out on walkable ground from that point on, away from the player and facing it.
    void SpawnEnemies(EnemyType kind, int count, const Vec3& nearest);

    /// A free viewpoint that takes over from the game's cameras.
    void LookFrom(const Vec3& position, const Vec3& target);
    void LookThroughGameCamera();

    /// The world as it stands, with its interface.
    Texture Picture();
    void Screenshot(const std::filesystem::path& file);

    /// Draws the world as it stands and says what that took.
    DrawStats MeasureDrawing() { return application.Draw().LastStats(); }

    /// What the last frame drawn in a step drew.
    const DrawStats& LastDrawing() const { return lastDrawn; }

    /// From the next frame on; `timings.drawing` then holds how long each frame took to draw: the wait for the last
    /// frame's pixels, which were drawn while this frame was simulated, and then handing this frame over.
    void DrawEveryFrame(bool draws) { options.drawsEveryFrame = draws; }

    /// Over every active object's pose.
    std::uint64_t Hash() const;

    FrameTimings timings;

    /// While frames are drawn, runs after each frame's pixels are done and before the next is drawn, untimed.
    std::function<void()> betweenDrawnFrames;

private:
    FixtureOptions options;
    TemporaryFolder scratch;
    DrawStats lastDrawn;
    Application application;
    Ref<SceneObject> freeCamera;
    std::optional<Vec2> lastPointer;
    bool isPointerDown = false;
};

} // namespace vorrel

#pragma once

#include "drive/game_fixture.h"
#include "engine/physics/rigidbody.h"
#include "game/player/neck/head_controller.h"
#include "game/player/vorrel_manager.h"
#include "support/test_world.h"

namespace vorrel {

/// The game with short ways to the player.
class PlayerGame : public GameFixture {
public:
    using GameFixture::GameFixture;

    VorrelManager& Hub() const { return *VorrelManager::Instance(); }
    HeadController& Head() const { return *Hub().HeadControllerScript; }
    VSTATE State() const { return VorrelManager::CurrentSTATEValue(); }

    /// Of the feet, or of the pelvis while the deer is limp.
    Vec3 Position() const { return Head().Object().Position(); }
    Vec3 Velocity() const;

    SceneObject& Eye() const;

    /// Whether the player's camera shows that point in a window of the default size, `margin` pixels past its edges
    /// allowed.
    bool InView(const Vec3& point, float margin = 0.0f) const;

    /// Aims, holds Neck and runs until the antlers hold; false if they never do.
    [[nodiscard]] bool StickTo(const Vec3& point);

    SceneObject& AddBlock(const Vec3& centre, const Vec3& size, Layer layer = Layer::Default,
                          const Quat& rotation = {});
};

/// The player at the origin of an empty plain, 200 m across, facing +Z, with its camera ready to turn.
class ProvingGround : public PlayerGame {
public:
    explicit ProvingGround(FixtureOptions options = {});

    Rigidbody& AddCrate(const Vec3& centre, float side, float mass);
};

} // namespace vorrel

#pragma once

#include "game/world/boss_dog/boss_dog_hit_type.h"
#include "support/player_game.h"

#include <optional>

namespace vorrel {

class BossDog;
class BossDogHitBox;
class EnemyController;

/// A player of the story's chapters, by stick, buttons and the mouse alone. Teleports stand in only for walks through
/// the streets between the places where a chapter starts.
class StoryPlayer : public PlayerGame {
public:
    using PlayerGame::PlayerGame;

    std::string SceneNow() const;

    /// Pushes the stick that way, as seen from the camera.
    void SteerAlong(const Vec3& way);

    /// Looks at the point and pushes the stick towards it.
    void Steer(const Vec3& point);

    /// Watches each cut-scene for a moment and skips the rest with Menu, as an impatient player does; true while one
    /// plays.
    bool SkipCutscene();

    /// Thrown down, it presses Jump to get up again; true while it lies.
    bool GetUp();

    bool Recover() { return SkipCutscene() || GetUp(); }

    /// Walks until it is that near the point, getting up and skipping cut-scenes on the way; false if it never gets
    /// there.
    bool WalkTo(const std::function<Vec3()>& point, float near, float seconds);
    bool WalkTo(const Vec3& point, float near, float seconds);

    /// The nearest enemy that still stands.
    EnemyController* Nearest() const;

    BossDog* Dog() const;
    Ref<BossDogHitBox> Part(BossDogHitType type) const;

    /// Walks up to the part and kicks it, again and again, until it breaks.
    bool KickDown(const Ref<BossDogHitBox>& part, float reach, float seconds = 90.0f);

    /// Clicks the button that reads so, once it shows.
    bool Choose(std::string_view phrase, float seconds);

    int cutscenesSkipped = 0;

private:
    std::optional<float> watchingSince; ///< Real time.
    float limpSince = 0.0f;
};

// The chapters of the story. Each starts where the one before it leaves the player, and fails the test where a player
// would be stuck.

/// From before the arena's gate at level A: the dog's fight, its body carried onto its plate, the deer onto its own,
/// and through the open portal to the future city.
void BeatTheDogAndTravelToTheFuture(StoryPlayer& game);

/// From the future city: the way to the deer boss's stage, its fight, the first ending and its way on into space,
/// and space's crew beaten with the antler beam, until the hospital is there.
void BeatTheFutureDeerAndClearSpace(StoryPlayer& game);

} // namespace vorrel

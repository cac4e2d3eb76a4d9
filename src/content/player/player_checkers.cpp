#include "content/player/player_parts.h"
#include "game/player/checkers/vcivil_checker.h"

namespace vorrel::player {
namespace {

constexpr float civilReach = 16.0f; ///< Metres along the line of sight at which a civilian can be spoken to.

} // namespace

void AddCivilChecker(SceneObject& sight)
{
    auto& checker = sight.AddChild("Civil Checker").Add<VCivilChecker>();
    checker.distance = civilReach;
    checker.startDistance = 0.0f;
    checker.waitTime = 0.2f;
    // Walls hide a civilian; nothing else stands in the way.
    checker.ignoreLayer = ~(Layer::Default | Layer::Ground | Layer::CivilMarker);
}

} // namespace vorrel::player

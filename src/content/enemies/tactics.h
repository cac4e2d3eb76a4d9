#pragma once

#include "content/enemies/enemy_body.h"

#include <optional>

// The moves that enemies' graphs are put together from. Speeds are in m/s, distances in metres, times in seconds.
// Every attack begins in a state of its own name, in which the enemy takes aim and shows a warning.
namespace vorrel {

/// The state that every police graph starts in, and goes back to.
inline const StateLink hunt = "Hunt";

/// Runs at the player, and fires `next` within `reach` of it.
void AddHunt(EnemyBody& body, float speed, float reach, StateLink next);

/// The same for a while only: if the player gets away, the hunt begins again.
void AddCloseIn(EnemyBody& body, std::string name, float speed, float reach, StateLink next);

/// Stands and watches the player for about that long: the opening for a counter-attack.
void AddRest(EnemyBody& body, std::string name, float seconds, StateLink next = hunt);

/// Runs from the player for that long.
void AddRetreat(EnemyBody& body, std::string name, float speed, float seconds, StateLink next = hunt);

/// Lets a fallen deer be: from any state that the graph has so far, a deer lying limp sends the enemy to stand and
/// watch it until it has been on its feet for `grace` seconds, and then to the hunt. Add it after the other states.
/// Against several at once a deer that they took turns to fell would otherwise never get up again.
void SpareTheFallen(EnemyBody& body, float grace);

// Each attack below hurts with the kind's attack of its own name in tables/enemies.json, and takes its wind-up, reach
// and the like from the "Move" of that row.

/// The creature's own attack animation, once, which hurts in front of it.
struct Strike {
    std::string name;
    bool shakesGround = false; ///< It hurts all round, and warns with a ring.
    StateLink next;
    /// For a kind that the table leaves out: the kind whose attack of the same name gives the move.
    std::optional<EnemyType> movesLike;
};
void AddStrike(EnemyBody& body, const Strike& strike);

/// A run in a straight line that hurts whatever it meets.
struct Charge {
    std::string name;
    StateLink next;
};
void AddCharge(EnemyBody& body, const Charge& charge);

/// Stands and crackles, and hurts all round it again and again.
struct Discharge {
    std::string name;
    StateLink next;
};
void AddDischarge(EnemyBody& body, const Discharge& discharge);

/// A jet of water from the head that follows the player slowly.
struct Spray {
    std::string name;
    StateLink next;
};
void AddSpray(EnemyBody& body, const Spray& spray);

} // namespace vorrel

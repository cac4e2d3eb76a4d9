/*
 * Plays the dog's chapter through the shared story helper, starting from a save that already has
 * both level flags set.
 */
#include "game/core/save_key_utility.h"
#include "playthroughs/story_player.h"

namespace vorrel {
namespace {

TEST(DogChapter, TheDogIsBeatenCarriedOntoItsPlateAndThePortalLeadsToTheFuture)
{
    StoryPlayer game({.saved = {{SaveKeyUtility::ReachedLV_B, "true"}, {SaveKeyUtility::ReachedLV_A, "true"}}});
    game.RunFor(1.0f);
    BeatTheDogAndTravelToTheFuture(game);
}

} // namespace
} // namespace vorrel

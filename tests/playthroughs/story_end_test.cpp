#include "game/core/save_key_utility.h"
#include "game/core/scene_name.h"
#include "playthroughs/story_player.h"

namespace vorrel {
namespace {

TEST(Finale, FromTheFuturesArenaThroughTheDeerBossTheFirstEndingAndSpaceToTheHospital)
{
    // What play leaves in the save by the time the deer first stands in the future.
    StoryPlayer game({.scene = SceneName::CityFuture,
                      .saved = {{SaveKeyUtility::ReachedLV_A, "true"},
                                {SaveKeyUtility::TimeTravelOpened, "true"},
                                {SaveKeyUtility::TimeTraveled, "true"}}});
    BeatTheFutureDeerAndClearSpace(game);
}

} // namespace
} // namespace vorrel

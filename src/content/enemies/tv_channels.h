#pragma once

#include "game/world/enemies/tv_man_data.h"

namespace vorrel {

/// What the television-headed man shows and says: the news, the weather, a cookery show and a football match, and the
/// snow between them.
std::shared_ptr<const TVManData> TVChannels();

} // namespace vorrel

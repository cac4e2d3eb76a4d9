#include "content/game_content.h"

#include "engine/scene/catalog.h"

namespace vorrel {

void RegisterGameContent(Catalog&) {}

} // namespace vorrel

#pragma once

namespace vorrel {

class Catalog;

/// Lists every scene, template and start-up hook of the game.
void RegisterGameContent(Catalog& catalog);

} // namespace vorrel

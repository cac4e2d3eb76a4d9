#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace vorrel {

/// Ends the program after this frame.
class quitButton : public Component {
public:
    void quit() { World::Current().RequestQuit(); }
};

/// Kept for panels that name it; it does nothing.
class GameQuit : public Component {
public:
    /// Named by the design; nothing in the game calls it yet.
    void Quit() {}
};

} // namespace vorrel

#pragma once

#include "engine/math/bounds.h"
#include "engine/scene/scene_object.h"

namespace vorrel {

/// What kind of ground a part of the navigation mesh is. Agents cross all of it; a search may ask for one kind.
enum class NavArea { Walkable, Road };

/// Gives the ground inside a box another area than Walkable. The box lies along the world's axes.
class NavAreaVolume : public Component {
public:
    NavArea area = NavArea::Road;
    Vec3 size{1.0f};

    Bounds WorldBounds() const { return Bounds::Around(Object().Position(), size); }
};

} // namespace vorrel

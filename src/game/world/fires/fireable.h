#pragma once

#include "engine/scene/component.h"

namespace vorrel {

class Fire;

/// Marks a collider's object as something that catches fire when it comes out of one.
class Fireable : public Component {
public:
    Ref<Fire> fire; ///< Burning on it now, if any.
};

} // namespace vorrel

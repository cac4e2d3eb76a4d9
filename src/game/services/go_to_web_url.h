#pragma once

#include "engine/scene/component.h"

namespace vorrel {

/// For a button that opens the game's store page, when the product has one.
class GoToWebURL : public Component {
public:
    void Go();
};

} // namespace vorrel

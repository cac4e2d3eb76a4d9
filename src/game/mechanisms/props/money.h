#pragma once

#include "engine/scene/component.h"

namespace vorrel {

/// What a coin is worth.
class Money : public Component {
public:
    int price = 1;
};

} // namespace vorrel

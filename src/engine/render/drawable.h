#pragma once

#include "engine/scene/component.h"

namespace vorrel {

class DrawList;

/// A component that shows something while it is enabled. It is asked only in frames that are drawn, so `Submit` must
/// change nothing that the game can notice.
class Drawable : public Component {
public:
    virtual void Submit(DrawList& list) = 0;
};

} // namespace vorrel

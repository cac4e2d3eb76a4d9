#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// Shows "version : " and the game's version on the Text of its object.
class VersionText : public Component {
protected:
    void OnFirstFrame() override;
};

} // namespace vorrel

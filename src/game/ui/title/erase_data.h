#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// Forgets the saved game and the preferences, and starts again at the title as on the first play.
class EraseData : public Component {
public:
    void EraseDataAll() { StaticEraseDataAll(); }
    static void StaticEraseDataAll();
};

} // namespace vorrel

#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <vector>

namespace vorrel {

/// The characters of a scene that the animal manager brings in on its schedule.
class CharacterConfig : public Component {
public:
    struct Character {
        Template template_;     ///< What to copy.
        Ref<SceneObject> chair; ///< A seat for the day.
        Ref<SceneObject> home;  ///< Where the copy appears.
    };

    std::vector<Character> characters;
};

} // namespace vorrel

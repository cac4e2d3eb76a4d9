#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/template.h"

#include <string>

namespace vorrel {

/// A trigger volume that sets off an effect where something of one tag touches it: at the point of the toucher
/// nearest to the volume's object.
class TouchAndEffect : public Component {
public:
    Template effectObj;
    std::string targetTag;

protected:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace vorrel

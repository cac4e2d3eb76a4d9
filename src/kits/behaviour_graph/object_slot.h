#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// Carries an object from the behaviour that writes it to those that read it: copies of a slot share their value.
/// One that is never written again is a constant.
class ObjectSlot {
public:
    ObjectSlot() = default;
    ObjectSlot(SceneObject& constant) { Set(&constant); }

    SceneObject* Get() const { return value->Get(); }
    void Set(SceneObject* object) { *value = object; }

private:
    std::shared_ptr<Ref<SceneObject>> value = std::make_shared<Ref<SceneObject>>();
};

} // namespace vorrel
